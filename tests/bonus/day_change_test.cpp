/*
 * Checks the calendar rules behind the daily reset and the cool-downs, first as plain functions on
 * dates, then in a running game whose device clock the tests move. In the game, ReturnCheck
 * compares the saved logOutTimes with the device clock, resets the daily shop if the date differs,
 * and starts dayOffRoutine, which resets it again at midnight while the game runs. The end of a
 * wait is held twice, as a DateTime in the shop and as an array in the record, and the two have to
 * agree.
 */
#include "bonus/day_change.h"

#include <gtest/gtest.h>

#include "bonus/reconnection_panel.h"
#include "bonus/return_bonus.h"
#include "bonus/support/bonus_fixture.h"
#include "core/date_array.h"
#include "shop/day_shop.h"

namespace ww {
namespace {

struct DayCase {
    DateTime last;
    DateTime now;
    bool otherDay;
};

// Elapsed time does not decide: one second across midnight is another day, while nearly 24 hours
// within one date are not. Nor does direction, since a clock set back over midnight counts as
// well.
TEST(IsOtherDay, ComparesTheWholeCalendarDate) {
    const DayCase cases[] = {
        {{2027, 1, 31, 23, 59, 59}, {2027, 2, 1, 0, 0, 0}, true},
        {{2027, 1, 15, 10, 0, 0}, {2027, 2, 15, 10, 0, 0}, true},  // same day number, next month
        {{2026, 3, 15, 10, 0, 0}, {2027, 3, 15, 10, 0, 0}, true},  // same date, next year
        {{2027, 3, 15, 0, 0, 0}, {2027, 3, 15, 23, 59, 59}, false},
        {{2027, 3, 15, 23, 0, 0}, {2027, 3, 15, 1, 0, 0}, false},  // set back within the day
        {{2027, 3, 16, 0, 0, 1}, {2027, 3, 15, 23, 59, 59}, true},  // set back over midnight
        {{1969, 12, 31, 23, 59, 59}, {1970, 1, 1, 0, 0, 0}, true},
        {{2100, 2, 28, 12, 0, 0}, {2100, 3, 1, 12, 0, 0}, true},  // 2100 has no 29 February
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(IsOtherDay(c.last, c.now), c.otherDay)
            << c.last.ToString() << " -> " << c.now.ToString();
}

TEST(SecondsToMidnight, ReachesTheStartOfTheNextDay) {
    // At 00:00:00 the answer is 86400 and not 0, so a reset made exactly at midnight waits a whole
    // day for the next one instead of running again at once.
    const std::pair<DateTime, std::int64_t> cases[] = {
        {{2027, 1, 31, 23, 59, 59}, 1},
        {{2027, 1, 31, 0, 0, 0}, 86400},
        {{2027, 1, 31, 12, 0, 0}, 43200},
        {{2028, 2, 28, 23, 0, 0}, 3600},
        {{1969, 12, 31, 23, 59, 50}, 10},
        {{9999, 12, 31, 23, 59, 59}, 1},
    };
    for (const auto& [now, seconds] : cases) {
        EXPECT_EQ(SecondsToMidnight(now), seconds) << now.ToString();
        // Pins the result from both sides: this many seconds reach another date, and one fewer
        // does not.
        EXPECT_TRUE(IsOtherDay(now, now.AddSeconds(seconds)));
        EXPECT_FALSE(IsOtherDay(now, now.AddSeconds(seconds - 1)));
    }
}

struct CoolDownCase {
    std::int64_t untilFromNow;  // seconds
    std::int64_t left;
    std::string text;
};

TEST(CoolDown, NeverBelowZeroNorAboveItsLength) {
    const DateTime now{2027, 1, 31, 23, 58, 0};
    // The length passed below is 300, so the time left is kept within 0 to 300: 301 gives 300 and
    // -5 gives 0.
    const CoolDownCase cases[] = {
        {300, 300, "05:00"},
        {299, 299, "04:59"},
        {61, 61, "01:01"},
        {1, 1, "00:01"},
        {0, 0, "00:00"},
        {-5, 0, "00:00"},
        {-86400LL * 365 * 50, 0, "00:00"},  // the clock set forward by decades
        {301, 300, "05:00"},
        {86400LL * 365, 300, "05:00"},  // the clock set back a year after the refill
    };
    for (const CoolDownCase& c : cases) {
        const std::int64_t left = CoolDownLeft(now.AddSeconds(c.untilFromNow), now, 300);
        EXPECT_EQ(left, c.left) << c.untilFromNow;
        EXPECT_EQ(CoolDownText(left), c.text) << c.untilFromNow;
    }
    // CoolDownLeft does not return a negative, so the text's own lower limit needs a direct call.
    EXPECT_EQ(CoolDownText(-42), "00:00");
}

TEST(CoolDown, ACoolDownEndingTooFarAheadIsBroughtBackToItsLength) {
    const DateTime now{2027, 2, 1, 0, 0, 10};
    DateTime until = now.AddSeconds(86400LL * 366);
    std::vector<int> untilArr = DateTimeToArr(until);
    // Takes both forms of the end and has to cut both. If only `until` changed, the array, which
    // is the form the record keeps, would still hold the far date.
    KeepCoolDownWithin(until, untilArr, now, 600);
    EXPECT_EQ(until, now.AddSeconds(600));
    EXPECT_EQ(untilArr, DateTimeToArr(now.AddSeconds(600)));

    // Within its length, or over, it is left alone.
    for (std::int64_t ahead : {600, 599, 0, -86400}) {
        // 600 ahead equals the length and is kept as it is. An end a day in the past is not pulled
        // up to the present either.
        DateTime kept = now.AddSeconds(ahead);
        std::vector<int> keptArr = DateTimeToArr(kept);
        KeepCoolDownWithin(kept, keptArr, now, 600);
        EXPECT_EQ(kept, now.AddSeconds(ahead));
        EXPECT_EQ(keptArr, DateTimeToArr(now.AddSeconds(ahead)));
    }
}

// The free box and the daily refill, seen from the game's clock after a check.
class CoolDownTest : public BonusTest {
protected:
    // Ends both waits the given number of seconds from the game's current time, or in the past if
    // negative. The shop's DateTime and the record's array are set together so that they do not
    // contradict each other.
    void EndIn(std::int64_t freeBox, std::int64_t refill) {
        game->shop.freeBoxTime = game->currentTime.AddSeconds(freeBox);
        game->myInfo.freeboxTime = DateTimeToArr(game->shop.freeBoxTime);
        game->shop.dayShopResetTime = game->currentTime.AddSeconds(refill);
        game->myInfo.dayShopResetTime = DateTimeToArr(game->shop.dayShopResetTime);
    }
    // Sets the device clock back from the game's own time and starts a check, then runs 70 frames,
    // a little over a second, for the check to take the new time.
    void SetBack(std::int64_t seconds) {
        device.SetClock(game->currentTime.AddSeconds(-seconds));
        game->CheckTime();
        Frames(70);
    }
    // 600 is the full length of this wait, and 300 below is that of the refill. Neither result can
    // go above its length.
    std::int64_t FreeBoxLeft() const {
        return CoolDownLeft(game->shop.freeBoxTime, game->currentTime, 600);
    }
    std::int64_t RefillLeft() const {
        return CoolDownLeft(game->shop.dayShopResetTime, game->currentTime, 300);
    }
};

TEST_F(CoolDownTest, AClockSetBackNeverStartsAWaitThatWasOver) {
    // Both waits are over. With the clock an hour back, an unmoved free-box end would lie 3540
    // seconds ahead and read as a full 600, so 0 needs the check to move the ends along with the
    // clock.
    EndIn(-60, -1);
    SetBack(3600);
    EXPECT_EQ(FreeBoxLeft(), 0);
    EXPECT_EQ(RefillLeft(), 0);
    SetBack(400LL * 86400);
    EXPECT_EQ(FreeBoxLeft(), 0);
    EXPECT_EQ(RefillLeft(), 0);
}

TEST_F(CoolDownTest, AClockSetBackKeepsWhatAWaitHadLeft) {
    EndIn(240, 100);
    // Ends left in place would read as the full 600 and 300 after this.
    SetBack(2 * 3600);
    // The check itself takes about two seconds of the game's clock.
    EXPECT_NEAR(FreeBoxLeft(), 238, 2);
    EXPECT_NEAR(RefillLeft(), 98, 2);
}

class DayChangeTest : public BonusTest {
protected:
    // Marks every daily record sold, so a reset shows in the flags.
    void SellAll() {
        for (DayShopData& record : game->myInfo.dayShopDatas) record.isSell = 1;
    }
    bool AllUnsold() const {
        for (const DayShopData& record : game->myInfo.dayShopDatas)
            if (record.isSell != 0) return false;
        return true;
    }
    // The game was last seen at `last` and the device now reads `now`; the check runs.
    void ReturnAt(DateTime last, DateTime now) {
        game->myInfo.logOutTimes = DateTimeToArr(last);
        device.SetClock(now);
        // The check does its work within this call: the tests read the flags and the panel right
        // after it, without running a frame.
        game->ReturnCheck();
    }
    ReconnectionPanel& Panel() { return *game->bonus.reconnectionPanel; }
};

TEST_F(DayChangeTest, AReturnOnAnotherDateResetsTheDailyShopWithTheFreeBox) {
    const DayCase cases[] = {
        {{2027, 1, 31, 23, 30, 0}, {2027, 2, 1, 0, 10, 0}, true},
        {{2027, 1, 15, 10, 0, 0}, {2027, 2, 15, 10, 0, 0}, true},
        {{2027, 3, 15, 8, 0, 0}, {2027, 3, 15, 20, 0, 0}, false},
        {{2027, 3, 16, 9, 0, 0}, {2027, 3, 15, 9, 0, 0}, true},  // the clock set back a day
    };
    for (const DayCase& c : cases) {
        SellAll();
        ReturnAt(c.last, c.now);
        EXPECT_EQ(AllUnsold(), c.otherDay) << c.last.ToString() << " -> " << c.now.ToString();
        // A return can open this panel, so it is hidden before the next case.
        Panel().Hide();
    }
}

TEST_F(DayChangeTest, TwentyFourHoursAndTenMinutesAwayResetsTheDayAndPaysTheLongAbsence) {
    SellAll();
    const DateTime last{2027, 4, 1, 9, 0, 0};
    // The date has changed and the absence is long, so a single check has to do both the reset and
    // the payment.
    ReturnAt(last, last.AddSeconds(24 * 3600 + 600));
    EXPECT_TRUE(AllUnsold());
    ASSERT_TRUE(Panel().Shown());
    // The kind is read back from the panel rather than fixed, so the amount has to fit whichever
    // kind it shows.
    EXPECT_EQ(Panel().cnt, ReturnAmount(static_cast<ReturnKind>(Panel().id), 10,
                                        game->myInfo.makeCash));
}

TEST_F(DayChangeTest, TheGameLeftRunningAcrossMidnightResetsAtMidnightAndEachNightAfter) {
    // Equal moments mean no absence and no change of date. The call only starts the routine, 60
    // seconds before midnight.
    ReturnAt({2027, 1, 31, 23, 59, 0}, {2027, 1, 31, 23, 59, 0});
    EXPECT_TRUE(engine.sequences.IsRunning(game->bonus.dayOffRoutine));
    SellAll();
    // Stops one second short of midnight; the 1.1 seconds that follow cross it.
    Wait(59);
    EXPECT_FALSE(AllUnsold());
    Wait(1.1);
    EXPECT_TRUE(AllUnsold()) << "reset at midnight";
    // A day of game time, ten seconds a frame.
    SellAll();
    engine.clock.SetTimeScale(600);
    // Game seconds divided by the scale give the seconds to wait. This stops about a minute before
    // the second midnight, and the next 120 game seconds cross it.
    Wait((86400 - 60) / 600.0);
    EXPECT_FALSE(AllUnsold());
    Wait(120 / 600.0);
    EXPECT_TRUE(AllUnsold()) << "and again a day later";
}

TEST_F(DayChangeTest, EachCheckReplacesTheMidnightResetWithItsOwn) {
    ReturnAt({2027, 5, 1, 23, 0, 0}, {2027, 5, 1, 23, 0, 0});
    const CorHandle first = game->bonus.dayOffRoutine;
    // Regaining focus at noon: the reset now waits for the next midnight from noon.
    ReturnAt({2027, 5, 1, 23, 0, 0}, {2027, 5, 1, 12, 0, 0});
    EXPECT_FALSE(engine.sequences.IsRunning(first));
    EXPECT_TRUE(engine.sequences.IsRunning(game->bonus.dayOffRoutine));
    SellAll();
    engine.clock.SetTimeScale(60);
    // 3601 game seconds pass the midnight that the first routine was waiting for. Counted from
    // noon the new one has 43200 to go, so the records must still be sold.
    Wait(3601 / 60.0);
    EXPECT_FALSE(AllUnsold()) << "the first reset's midnight passed without it";
}

}  // namespace
}  // namespace ww
