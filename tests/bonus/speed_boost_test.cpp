/*
 * Checks that switching the speed boost on gives cats on the fighting slots a fresh attack routine
 * while a cat on a make slot stays without one, by comparing routine handles taken before and
 * after the switch.
 */
#include <gtest/gtest.h>

#include "board/support/board_fixture.h"

namespace ww {
namespace {

using SpeedBoostTest = BoardTest;

TEST_F(SpeedBoostTest, TurningItOnRestartsTheFieldCatsRunningAttacksOnly) {
    MyInfo info = Saved();
    Put(info, 0, 0, 1);
    Put(info, 15, 4, 2);
    Put(info, 16, 12, 1);
    Open(info);
    Cat* maker = CatOn(0);
    Cat* fighter = CatOn(15);
    Cat* wind = CatOn(16);
    ASSERT_TRUE(maker && fighter && wind);
    ASSERT_TRUE(engine.sequences.IsRunning(fighter->attackRoutine));
    // The handles are copied first because SpeedBoostOn replaces the ones the cats hold; without
    // the old value the test could not see that the earlier routine has stopped.
    const CorHandle before = fighter->attackRoutine;
    const CorHandle windBefore = wind->attackRoutine;
    game->SpeedBoostOn();
    EXPECT_TRUE(game->bonus.speedBoost);
    EXPECT_NE(fighter->attackRoutine, before);
    EXPECT_NE(wind->attackRoutine, windBefore);
    EXPECT_TRUE(engine.sequences.IsRunning(fighter->attackRoutine));
    EXPECT_FALSE(engine.sequences.IsRunning(before));
    EXPECT_FALSE(maker->attackRoutine) << "a cat on a make slot starts no attack";
    // Turning it off only clears the flag: running cycles keep their halved wait.
    const CorHandle boosted = fighter->attackRoutine;
    game->bonus.speedBoost = false;
    Wait(1);
    EXPECT_EQ(fighter->attackRoutine, boosted);
}

}  // namespace
}  // namespace ww
