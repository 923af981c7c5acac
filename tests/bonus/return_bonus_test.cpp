/*
 * Tests the gift for time spent away, from the arithmetic to the panel. WholeHoursAway turns two
 * moments into whole hours and ReturnAmount turns hours into a sum, and both are checked with
 * tables. The fixture tests then move the device's clock and call CheckTime, which after a second
 * compares it with the game's last-seen moment and opens the panel if an hour or more is unpaid.
 * The rest cover collecting, doubling by video, a regained focus and damaged or future dates.
 */
#include "bonus/return_bonus.h"

#include <gtest/gtest.h>

#include <climits>

#include "bonus/reconnection_panel.h"
#include "bonus/support/bonus_fixture.h"
#include "core/date_array.h"

namespace ww {
namespace {

constexpr DateTime kNoon{2027, 3, 10, 12, 0, 0};

struct AwayCase {
    DateTime last;
    DateTime now;
    std::int64_t hours;
};

TEST(WholeHoursAway, CountsEveryWholeHourForwardAndNothingBackward) {
    // Part hours are dropped: 59 * 60 = 3540 s gives 0 and 3 * 3600 + 3599 = 14399 s gives 3. The
    // row from 22:30:00 to 00:29:59 is one second short of two hours, so it gives 1.
    const AwayCase cases[] = {
        {kNoon, kNoon.AddSeconds(59 * 60), 0},
        {kNoon, kNoon.AddSeconds(3600), 1},
        {kNoon, kNoon.AddSeconds(3 * 3600 + 3599), 3},
        {kNoon, kNoon.AddSeconds(24 * 3600), 24},
        {kNoon, kNoon.AddSeconds(24 * 3600 + 600), 24},
        {kNoon, kNoon.AddSeconds(25 * 3600), 25},
        {kNoon, kNoon.AddSeconds(-3 * 3600), 0},                // the clock set back
        {{2080, 4, 12, 5, 27, 0}, kNoon, 0},                    // the starting record's date
        {{1969, 12, 31, 23, 0, 0}, {1970, 1, 1, 1, 0, 0}, 2},   // across the epoch
        {{2099, 12, 31, 22, 30, 0}, {2100, 1, 1, 0, 29, 59}, 1},
        {kFallbackDate, {1995, 9, 21, 10, 0, 0}, 10},           // a damaged last moment
    };
    for (const AwayCase& c : cases)
        EXPECT_EQ(WholeHoursAway(c.last, c.now), c.hours)
            << c.last.ToString() << " -> " << c.now.ToString();
}

struct AmountCase {
    ReturnKind kind;
    std::int64_t hours;
    int makeCash;
    int amount;
};

TEST(ReturnAmount, GrowsForTenHoursThenStaysForAnyLongerAbsence) {
    // An hour is worth 20 stars, 1 diamond or 20 times makeCash in cash, and hours past ten add
    // nothing. At a price of 40, one hour gives 800 in cash, and both 12 and 25 hours give 8000.
    // Negative hours or a negative price give 0.
    const AmountCase cases[] = {
        {ReturnKind::Stars, 0, 40, 0},
        {ReturnKind::Stars, 1, 40, 20},
        {ReturnKind::Stars, 3, 40, 60},
        {ReturnKind::Stars, 10, 40, 200},
        {ReturnKind::Stars, 11, 40, 200},
        {ReturnKind::Stars, 24, 40, 200},
        {ReturnKind::Stars, 25, 40, 200},
        {ReturnKind::Diamonds, 3, 40, 3},
        {ReturnKind::Diamonds, 23, 40, 10},
        {ReturnKind::Diamonds, 400000, 40, 10},
        {ReturnKind::Cash, 1, 40, 800},
        {ReturnKind::Cash, 12, 40, 8000},
        {ReturnKind::Cash, 25, 40, 8000},
        {ReturnKind::Cash, 10, INT_MAX, INT_MAX},  // held at the largest int, never wrapped
        {ReturnKind::Cash, 5, -7, 0},               // a tampered price pays nothing
        {ReturnKind::Stars, -4, 40, 0},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(ReturnAmount(c.kind, c.hours, c.makeCash), c.amount)
            << static_cast<int>(c.kind) << " for " << c.hours << " h at " << c.makeCash;
}

class ReturnBonusTest : public BonusTest {
protected:
    ReconnectionPanel& Panel() { return *game->bonus.reconnectionPanel; }
    // The device's clock moves `seconds` (and a little more) past the game's own clock, which
    // keeps the record's last-seen moment: as if the game had been away that long.
    void Away(std::int64_t seconds) { device.SetClock(game->currentTime.AddSeconds(seconds + 30)); }
};

TEST_F(ReturnBonusTest, TheCheckRunsOneSecondAfterItIsAsked) {
    Away(3 * 3600);
    game->CheckTime();
    // A second is 60 frames, so the panel must be absent after 59 and present after 61.
    Frames(59);
    EXPECT_FALSE(Panel().Shown());
    Frames(2);
    ASSERT_TRUE(Panel().Shown());
    // The kind is random, so the expected sum is worked out from the kind the panel drew. Three
    // hours make 60 stars or 3 diamonds, for example.
    EXPECT_EQ(Panel().cnt, ReturnAmount(static_cast<ReturnKind>(Panel().id), 3,
                                        game->myInfo.makeCash));
    EXPECT_EQ(Panel().titleText->text, Entry("English", "other", 2));
    EXPECT_EQ(Panel().okText->text, Entry("English", "shop", 0));
    // The game's clock now runs from the device's.
    EXPECT_LE(device.Now(), game->currentTime);
    EXPECT_LE(game->currentTime, device.Now().AddSeconds(1));
}

TEST_F(ReturnBonusTest, ACheckAskedWhileThePanelIsShownDoesNothing) {
    Away(3 * 3600);
    game->CheckTime();
    Frames(61);
    ASSERT_TRUE(Panel().Shown());
    const int offered = Panel().cnt;
    const int kind = Panel().id;
    // Eight hours would give a larger sum, so a second check that did run would show as a changed
    // offer.
    Away(8 * 3600);
    game->CheckTime();
    Frames(70);
    EXPECT_EQ(Panel().cnt, offered);
    EXPECT_EQ(Panel().id, kind);
}

TEST_F(ReturnBonusTest, LessThanAnHourOrAClockSetBackOffersNothing) {
    // The first case is 3480 s, and the 30 s added by Away makes 3510 s, still under an hour. The
    // others set the clock back by an hour, 400 days and about 60 years.
    for (std::int64_t away : {std::int64_t{59 * 60 - 60}, std::int64_t{-3600},
                              std::int64_t{-400} * 86400, std::int64_t{-60} * 365 * 86400}) {
        Away(away);
        game->CheckTime();
        Frames(70);
        EXPECT_FALSE(Panel().Shown()) << away << " s away";
    }
}

TEST_F(ReturnBonusTest, EachStretchOfTheClockPaysOnceHoweverTheClockIsSetBackAndForward) {
    // The game's clock follows the device's after a check, so the starting moment is kept here for
    // the later offsets to count from.
    const DateTime start = game->currentTime;
    // The check at `moment`: whether it offered a gift (which is then put away).
    const auto offersAt = [this](DateTime moment) {
        device.SetClock(moment);
        game->CheckTime();
        Frames(70);
        const bool shown = Panel().Shown();
        Panel().Hide();
        // The panel needs these frames to finish closing, since a check asked while it is shown
        // does nothing.
        Frames(40);
        return shown;
    };
    EXPECT_TRUE(offersAt(start.AddSeconds(10 * 3600 + 30)));
    EXPECT_FALSE(offersAt(start));                           // back
    // This is only about half a minute past the moment already paid for, although the clock has
    // come forward ten hours since the last check.
    EXPECT_FALSE(offersAt(start.AddSeconds(10 * 3600 + 60)));  // and ahead again
    EXPECT_FALSE(offersAt(start.AddSeconds(-5 * 3600)));
    // Fourteen hours have passed since the check before, but the first gift paid up to the tenth
    // hour, so the ninth brings nothing.
    EXPECT_FALSE(offersAt(start.AddSeconds(9 * 3600)));
    // Time no gift has paid for yet counts: three hours more.
    device.SetClock(start.AddSeconds(13 * 3600 + 90));
    game->CheckTime();
    Frames(70);
    ASSERT_TRUE(Panel().Shown());
    // Paid time ends a little after 10 h 30 s, and the clock stands at 13 h 90 s. That leaves
    // three whole hours, so the offer is for 3 and not for 13.
    EXPECT_EQ(Panel().cnt, ReturnAmount(static_cast<ReturnKind>(Panel().id), 3,
                                        game->myInfo.makeCash));
}

TEST_F(ReturnBonusTest, ALastMomentThatIsUnreadableOrAheadPaysNothingAndBecomesNow) {
    const struct {
        const char* what;
        DateTime now;
        std::vector<int> logOutTimes;
    } cases[] = {
        // The last second of year 9999 ran on into a year the save cannot hold.
        {"unreadable", {9999, 12, 31, 10, 0, 0}, {10000, 1, 1, 0, 0, 5}},
        {"ahead", {2027, 3, 10, 12, 0, 0}, {2031, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.SetClock(c.now);
        game->myInfo.logOutTimes = c.logOutTimes;
        GameFixture::Restart();
        Frames(70);
        EXPECT_FALSE(Panel().Shown());
        // The last moment must have been replaced by the present one. The upper limit of two
        // seconds leaves room for the 70 frames run since the restart.
        EXPECT_LE(ArrToDateTime(game->myInfo.logOutTimes), c.now.AddSeconds(2));
        EXPECT_GE(ArrToDateTime(game->myInfo.logOutTimes), c.now);
        Calm();
    }
}

TEST_F(ReturnBonusTest, CollectingPaysOnceEvenWhenTappedTwice) {
    // ReconnectionBonus is given just the sum, so the kind it pays in has to be set on the panel
    // first.
    Panel().id = static_cast<int>(ReturnKind::Stars);
    game->ReconnectionBonus(60);
    Frames(20);
    const int stars = game->myInfo.star;
    Tap(*Panel().getBtn);
    // No closing time is left between the taps, so the second one comes while the panel may still
    // be on its way out. It must not pay again.
    Tap(*Panel().getBtn);
    EXPECT_EQ(game->myInfo.star, stars + 60);
    Frames(40);
    EXPECT_FALSE(Panel().Shown());
}

TEST_F(ReturnBonusTest, AWatchedVideoPaysTwiceTheGiftOnce) {
    Panel().id = static_cast<int>(ReturnKind::Diamonds);
    game->ReconnectionBonus(3);
    const int diamonds = game->myInfo.diamond;
    WatchThrough(*Panel().adBtn);
    // The video doubles the gift, so 3 diamonds become 6 in total and not 6 on top of the 3.
    EXPECT_EQ(game->myInfo.diamond, diamonds + 6);
    Frames(40);
    EXPECT_FALSE(Panel().Shown());
    EXPECT_EQ(game->myInfo.adCnt, 0) << "the return gift's videos do not count";
    // The service keeps its last reward; paying it again finds the panel gone.
    game->bonus.adSystem->RewardCallBack();
    EXPECT_EQ(game->myInfo.diamond, diamonds + 6);
}

TEST_F(ReturnBonusTest, AVideoThatIsNotWatchedPaysNothingAndKeepsTheOffer) {
    Net("Marlin").SetSkip(true);
    Panel().id = static_cast<int>(ReturnKind::Stars);
    game->ReconnectionBonus(40);
    const int stars = game->myInfo.star;
    WatchThrough(*Panel().adBtn);
    EXPECT_EQ(game->myInfo.star, stars);
    // The panel stays open after a skipped video, so the player can still collect the plain gift
    // or try again.
    EXPECT_TRUE(Panel().Shown());
}

TEST_F(ReturnBonusTest, RegainingFocusChecksTwoSecondsLater) {
    Away(5 * 3600);
    game->OnApplicationFocus(true);
    // Two seconds are 120 frames: nothing may show after 110, and the panel must be there after
    // 125.
    Frames(110);
    EXPECT_FALSE(Panel().Shown());
    Frames(15);
    EXPECT_TRUE(Panel().Shown());
}

TEST_F(ReturnBonusTest, TheDebugTestOffersOneToTenHoursOfTheSummonGrade) {
    game->myInfo.makeGrade = 3;
    for (int i = 0; i < 30; ++i) {
        Panel().Hide();
        ChecktimeTest(*game);
        ASSERT_TRUE(Panel().Shown());
        // Cash goes by the summon grade here, 3 * 20 = 60 an hour. Stars stay at 20 and diamonds
        // at 1, so a star offer must be a multiple of 20 from 20 to 200.
        const int perHour = Panel().id == 0 ? 3 * 20 : Panel().id == 1 ? 20 : 1;
        EXPECT_EQ(Panel().cnt % perHour, 0);
        EXPECT_GE(Panel().cnt, perHour);
        EXPECT_LE(Panel().cnt, 10 * perHour);
    }
}

}  // namespace
}  // namespace ww
