/*
 * Checks that DebugMode exists only where the engine has debug controls, and that each button asks
 * its own ad network for a video or raises the warning. The tests build their own DebugMode over
 * the fixture's ad system, so a click goes through the same stored reward as ShowAd.
 */
#include "bonus/debug_mode.h"

#include <gtest/gtest.h>

#include "bonus/support/ad_fixture.h"

namespace ww {
namespace {

class AdDebugModeTest : public ::testing::Test, protected AdFixture {};

TEST_F(AdDebugModeTest, OnlyDebugBuildsHaveIt) {
    EXPECT_EQ(game->bonus.debugMode != nullptr, engine.debugControls);
}

TEST_F(AdDebugModeTest, EachButtonTriesOnlyItsNetworkAndWarnsWhenItCannot) {
    const struct {
        void (DebugMode::*click)();
        const char* ready;
        std::array<int, 3> shows;  // Kestrel, Marlin, Heron
        bool warned;
    } cases[] = {
        {&DebugMode::KestrelBtnClick, "KMH", {1, 0, 0}, false},
        {&DebugMode::MarlinBtnClick, "KMH", {0, 1, 0}, false},
        {&DebugMode::HeronBtnClick, "KMH", {0, 0, 1}, false},
        {&DebugMode::KestrelBtnClick, "MH", {0, 0, 0}, true},
        {&DebugMode::MarlinBtnClick, "KH", {0, 0, 0}, true},
        {&DebugMode::HeronBtnClick, "KM", {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ready);
        Launch(AdSequence::Marlin_Heron_Kestrel, c.ready);
        DebugMode debug(ads());
        (debug.*c.click)();
        EXPECT_EQ(Shows(), c.shows);
        EXPECT_EQ(Warned(), c.warned);
    }
}

TEST_F(AdDebugModeTest, TheRewardPaidIsTheLastRequestsOne) {
    Launch(AdSequence::Marlin, "");
    int paid = 0;
    ads().ShowAd([&paid] { ++paid; });
    ASSERT_TRUE(Warned());
    game->home.warningPanel->Hide();
    // The first request ended in a warning, yet its reward stays stored. The debug click brings
    // none of its own, so its video pays that one and paid goes from 0 to 1.
    Net("Kestrel").SetReady(true);
    DebugMode debug(ads());
    debug.KestrelBtnClick();
    FramesUntilClosed();
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace ww
