// The free box: paid by a rewarded video, then ten minutes of cool-down shown as minutes and
// seconds, a cover and no marker; a clock set back never makes the wait longer; and the shop
// button's badge half a minute after the box is back.
#include <gtest/gtest.h>

#include "bonus/support/ad_fixture.h"
#include "core/date_array.h"
#include "platform/image.h"
#include "shop/box_open_panel.h"
#include "shop/support/shop_fixture.h"

namespace ww {
namespace {

class FreeBoxTest : public ShopFixtureOf<AdFixture>, public ::testing::Test {
protected:
    BuyPanel& FreeBox() const { return *Shop().freeBoxPanel; }
    DateTime Now() const { return game->currentTime; }
};

TEST_F(FreeBoxTest, TheTimerShowsTheMinutesAndSecondsLeft) {
    Seconds(1.5);  // the return check sets the game's clock
    OpenShop(ShopPanel::kBoxPage);
    const struct {
        int left;  // seconds from now to the end of the cool-down
        const char* timer;
        int shownLeft;  // where the cool-down ends afterwards, from now
    } cases[] = {{-30, "", -30},       {0, "", 0},
                 {1, "00:01", 1},      {59, "00:59", 59},
                 {599, "09:59", 599},  {600, "10:00", 600},
                 {3600, "10:00", 600}, {400 * 86400, "10:00", 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        const DateTime now = Now();  // the frame's steps see it before the clock ticks
        game->shop.freeBoxTime = now.AddSeconds(c.left);
        game->myInfo.freeboxTime = DateTimeToArr(game->shop.freeBoxTime);
        Frames(1);
        const bool cooling = c.timer[0] != '\0';
        EXPECT_EQ(Shop().freeboxTimerRow->Shown(), cooling);
        EXPECT_EQ(cooling ? Shop().freeboxTimerText->text : "", c.timer);
        EXPECT_EQ(Shop().freeBoxMask->Shown(), cooling);
        EXPECT_EQ(Shop().boxNewObj->Shown(), !cooling);
        EXPECT_EQ(FreeBox().isSell, cooling ? 1 : 0);
        // A clock set back brings the end to one cool-down from now, in the record too.
        EXPECT_EQ(game->shop.freeBoxTime.ToSeconds() - now.ToSeconds(), c.shownLeft);
        EXPECT_EQ(ArrToDateTime(game->myInfo.freeboxTime), game->shop.freeBoxTime);
    }
}

TEST_F(FreeBoxTest, AWatchedVideoOpensOneNormalBoxAndStartsTheCoolDown) {
    Launch(AdSequence::Marlin, "M");
    game->myInfo.stage = 10;
    Seconds(1.5);  // the return check sets the game's clock
    OpenShop(ShopPanel::kBoxPage);
    ASSERT_EQ(FreeBox().isSell, 0);
    Tap(*FreeBox().buyBtn);
    Tap(*FreeBox().buyBtn);  // again while the video loads: nothing more
    EXPECT_EQ(game->myInfo.dayShopDatas[BuyPanel::kFreeBox].isSell, 1);
    const DateTime asked = Now();
    FramesUntilClosed();
    Seconds(0.3);
    EXPECT_EQ(Shows(), (std::array<int, 3>{0, 1, 0}));
    EXPECT_TRUE(game->shop.boxOpenPanel->Shown());
    EXPECT_EQ(game->shop.boxOpenPanel->boxid, 0);
    const std::int64_t coolDown = game->shop.freeBoxTime.ToSeconds() - asked.ToSeconds();
    EXPECT_GE(coolDown, 600);
    EXPECT_LE(coolDown, 601);
    EXPECT_EQ(ArrToDateTime(game->myInfo.freeboxTime), game->shop.freeBoxTime);
    // While it cools down the box takes no claim, and no video is asked for.
    game->shop.boxOpenPanel->Hide();
    Seconds(1);
    FreeBox().BuyBtnClick();
    EXPECT_EQ(Shows(), (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(FreeBox().isSell, 1);
    EXPECT_TRUE(Shop().freeBoxMask->Shown());
}

TEST_F(FreeBoxTest, AVideoNotWatchedGrantsNothingAndTheBoxStaysClaimable) {
    const struct {
        const char* ready;
        bool skip;
    } cases[] = {{"", false}, {"M", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ready);
        Launch(AdSequence::Marlin, c.ready);
        Net("Marlin").SetSkip(c.skip);
        game->myInfo.stage = 10;
        Seconds(1.5);
        OpenShop(ShopPanel::kBoxPage);
        const DateTime before = game->shop.freeBoxTime;
        FreeBox().BuyBtnClick();
        FramesUntilClosed();
        Seconds(0.3);
        EXPECT_FALSE(game->shop.boxOpenPanel->Shown());
        EXPECT_EQ(game->shop.freeBoxTime, before);
        EXPECT_EQ(FreeBox().isSell, 0);  // offered again on the next frame
        EXPECT_EQ(Warned(), c.ready[0] == '\0');
        Warning().Hide();
        Seconds(0.5);
    }
}

TEST_F(FreeBoxTest, TheShopBadgeFollowsTheFreeBoxHalfAMinuteLate) {
    Seconds(1.5);
    game->shop.dayShopResetTime = Now().AddSeconds(3600);  // the refill is not ready for an hour
    game->shop.freeBoxTime = Now().AddSeconds(600);
    Seconds(2.1);
    EXPECT_FALSE(game->shop.shopNewImage->Shown());
    game->shop.freeBoxTime = Now().AddSeconds(-25);
    Seconds(2.1);
    EXPECT_FALSE(game->shop.shopNewImage->Shown());
    Seconds(6);
    EXPECT_TRUE(game->shop.shopNewImage->Shown());
}

}  // namespace
}  // namespace ww
