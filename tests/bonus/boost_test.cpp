/*
 * Checks the timed boosts, from the plain clock and cap rules up to the panel, button and
 * countdown of a running game. A watched video adds 1200 seconds to one entry of
 * myInfo.boostTimes; that boost's button counts the entry down, and the panel's clock, the fill
 * picture and the boost's flag follow it. Tests often set the entry directly, and then a started
 * timer, a frame or a restart makes the game take it up. The last test covers the clock that saves
 * the moment of leaving, which has to wait for the return check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/boost_rules.h"
#include "bonus/support/bonus_fixture.h"
#include "platform/image.h"

namespace ww {
namespace {

TEST(BoostRules, TheClockShowsHoursMinutesAndSecondsAndWrapsAtADay) {
    // 17400 is 4 x 3600 + 50 x 60, hence 04:50:00. 90000 is a day plus 3600, so it wraps to
    // 01:00:00, and a negative time reads as zero.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {1, "00:00:01"},     {59, "00:00:59"}, {61, "00:01:01"},
                 {3600, "01:00:00"},  {17400, "04:50:00"}, {18000, "05:00:00"},
                 {86399, "23:59:59"}, {90000, "01:00:00"}, {-5, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(BoostClockText(c.seconds), c.text) << c.seconds;
}

TEST(BoostRules, TheButtonTakesVideosUpTo16200SecondsAndTheCapIs18000) {
    // The two rules are separate: at 16201 the button refuses, yet a reward would still give
    // 17401. 17000 + 1200 is cut to 18000. -20 counts as 0 and gives 1200, not 1180, and the
    // largest int has to reach the cap without overflowing in the addition.
    const struct {
        int remaining;
        bool allowed;
        int afterAd;
    } cases[] = {{0, true, 1200},         {16200, true, 17400},     {16201, false, 17401},
                 {17000, false, 18000},   {17400, false, 18000},    {18000, false, 18000},
                 {-20, true, 1200},       {2147483647, false, 18000}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoostAdAllowed(c.remaining), c.allowed) << c.remaining;
        EXPECT_EQ(BoostTimeAfterAd(c.remaining), c.afterAd) << c.remaining;
    }
}

TEST_F(BonusTest, EachBoostIsStartedByAWatchedVideoAndCountsTheVideo) {
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        game->myInfo.boostTimes = {0, 0, 0};  // the last round's boost ends with its launch
        // Cleared so that this round's single video brings the count to exactly 1 and the reward
        // panel to "1/5".
        game->myInfo.adCnt = 0;
        Launch(AdSequence::Marlin, "M");
        BoostPanel& panel = OpenBoost(id);
        EXPECT_EQ(panel.ID, id);
        EXPECT_EQ(panel.titleText->text, Entry("English", "other", 3 + id));
        EXPECT_EQ(panel.timerText->text, "00:00:00");
        EXPECT_FALSE(Flag(id));
        WatchThrough(*panel.adBtn);
        EXPECT_EQ(game->myInfo.adCnt, 1);
        EXPECT_EQ(panel.aDRewardPanel->cntText->text, "1/5");
        BoostBtn& btn = *game->bonus.boostBtns[id];
        EXPECT_TRUE(btn.TimerRunning());
        EXPECT_TRUE(btn.fillImage->Shown());
        EXPECT_TRUE(Flag(id));
        // The other two times were set to zero before the launch, so a flag found on here would
        // mean the video started the wrong boost.
        for (int other = 0; other < 3; ++other) {
            if (other == id) continue;
            EXPECT_FALSE(Flag(other)) << other;
        }
        // The first second goes as the reward lands; the panel copies the button's clock.
        EXPECT_GE(BoostTime(id), 1199);
        EXPECT_LE(BoostTime(id), 1200);
        Wait(3);
        EXPECT_EQ(panel.timerText->text, btn.timerText->text);
        EXPECT_EQ(panel.timerText->text, BoostClockText(static_cast<float>(BoostTime(id))));
        // The fill is the share of the 18000-second cap, not of the last reward: 1197 seconds left
        // fill about 0.0665.
        EXPECT_NEAR(btn.fillImage->FillAmount(), BoostTime(id) / 18000.0f, 1e-6);
    }
}

TEST_F(BonusTest, TheVideoButtonWorksUpTo16200SecondsLeftAndARewardStopsAtTheCap) {
    BoostPanel& panel = OpenBoost(1);
    const struct {
        int remaining;
        bool open;
    } cases[] = {{17000, false}, {16201, false}, {16200, true}, {0, true}};
    for (const auto& c : cases) {
        // The panel rereads the remaining time as it runs, so one frame is enough for the button
        // to open or grey out.
        game->myInfo.boostTimes[1] = c.remaining;
        Frames(1);
        EXPECT_EQ(panel.adBtn->interactable, c.open) << c.remaining;
        // Full red stands for the button's normal colour, so its look and its interactable flag
        // have to change together.
        EXPECT_EQ(panel.adBtn->color.r == 1, c.open) << c.remaining;
    }
    game->myInfo.boostTimes[1] = 16200;
    WatchThrough(*panel.adBtn);
    // 16200 + 1200, with a second's leeway for a tick of the countdown.
    EXPECT_NEAR(BoostTime(1), 17400, 1);
    Frames(1);
    EXPECT_FALSE(panel.adBtn->interactable);
    // A tap on the greyed button asks for no video.
    Tap(*panel.adBtn);
    EXPECT_EQ(Net("Marlin").shows, 1);
    // A reward that would pass the cap is cut to it.
    game->myInfo.boostTimes[1] = 17500;
    // Called directly, because the button takes no tap at 17500. The sum would be 18700.
    panel.GetBoost();
    EXPECT_EQ(BoostTime(1), 18000);
}

TEST_F(BonusTest, ABoostWithOneSecondLeftShowsZeroAfterTheNextTickAndTurnsOff) {
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        game->myInfo.boostTimes[id] = 1;
        BoostBtn& btn = *game->bonus.boostBtns[id];
        btn.StartTimer();
        EXPECT_TRUE(Flag(id));
        EXPECT_EQ(btn.timerText->text, "00:00:01");
        // Just over a second, so exactly one tick falls in the wait. That tick takes the time from
        // 1 to 0 and also has to switch off the flag, the timer and the fill.
        Wait(1.05);
        EXPECT_EQ(BoostTime(id), 0);
        EXPECT_EQ(btn.timerText->text, "00:00:00");
        EXPECT_FALSE(Flag(id));
        EXPECT_FALSE(btn.TimerRunning());
        EXPECT_FALSE(btn.fillImage->Shown());
    }
}

TEST_F(BonusTest, TopingUpARunningBoostKeepsItsOneCountdown) {
    game->myInfo.boostTimes[0] = 100;
    BoostBtn& btn = *game->bonus.boostBtns[0];
    btn.StartTimer();
    const CorHandle first = btn.timerRoutine;
    BoostPanel& panel = OpenBoost(0);
    WatchThrough(*panel.adBtn);
    // The reward must lengthen the countdown already running. A second routine beside it would
    // take two seconds off the same entry each second.
    EXPECT_EQ(btn.timerRoutine, first);
    const int before = BoostTime(0);
    // 100 + 1200, less the few seconds that went by while the video was watched.
    EXPECT_GT(before, 1250);
    Wait(10);
    EXPECT_EQ(BoostTime(0), before - 10) << "one second a second, not two";
}

TEST_F(BonusTest, ARestartResumesEachBoostWhereItStopped) {
    game->myInfo.boostTimes = {0, 600, 25};
    AdFixture::Restart();  // straight on, as timing counts here
    EXPECT_FALSE(game->bonus.cashBoost);
    EXPECT_TRUE(game->bonus.speedBoost) << "on again at once";
    // autoMerge is the flag of boost 2, which has 25 seconds left here.
    EXPECT_TRUE(game->board.autoMerge);
    EXPECT_FALSE(game->bonus.boostBtns[0]->fillImage->Shown());
    EXPECT_TRUE(game->bonus.boostBtns[1]->fillImage->Shown());
    // The extra 0.05 s lets the tenth tick land without reaching the eleventh: 600 becomes 590 and
    // 25 becomes 15.
    Wait(10.05);
    EXPECT_EQ(game->myInfo.boostTimes, (std::vector<int>{0, 590, 15}));
    // Time away from the game does not use a boost up: the record keeps what was left.
    AdFixture::Restart();
    EXPECT_EQ(game->myInfo.boostTimes, (std::vector<int>{0, 590, 15}));
    EXPECT_TRUE(game->bonus.speedBoost);
}

TEST_F(BonusTest, ATamperedRecordResumesAtMostTheCap) {
    // The first value is cut to the cap. The negative one counts as no time left, so it must not
    // switch the speed boost on.
    game->myInfo.boostTimes = {2147483647, -40, 0};
    AdFixture::Restart();
    EXPECT_EQ(BoostTime(0), 18000);
    EXPECT_TRUE(game->bonus.cashBoost);
    EXPECT_FALSE(game->bonus.speedBoost);
    EXPECT_EQ(game->bonus.boostBtns[0]->timerText->text, "05:00:00");
}

TEST_F(BonusTest, TheBoostsStayShutDuringTheFirstThreeStagesOfTheFirstRun) {
    game->myInfo.stage = 2;
    game->myInfo.rebirthCnt = 0;
    Played("Button");
    // Both ways in are tried, the click handler and a real tap, since the lock has to keep the
    // panel shut and the click silent as well.
    for (int id = 0; id < 3; ++id) game->BoostBtnClick(id);
    Tap(*game->bonus.boostBtns[1]);
    EXPECT_FALSE(game->bonus.boostPanel->Shown());
    EXPECT_EQ(Played("Button"), 0);
    game->myInfo.rebirthCnt = 1;  // after a rebirth they open from the first stage
    Tap(*game->bonus.boostBtns[1]);
    EXPECT_TRUE(game->bonus.boostPanel->Shown());
    EXPECT_EQ(game->bonus.boostPanel->ID, 1);
    EXPECT_EQ(Played("Button"), 1);
}

TEST_F(BonusTest, WithNoVideoTheBoostPanelStaysAndNothingChanges) {
    Launch(AdSequence::Marlin, "");
    BoostPanel& panel = OpenBoost(2);
    Tap(*panel.adBtn);
    EXPECT_TRUE(Warned());
    // Long enough for a late reward to show in the time, the video count or the flag.
    Wait(3);
    EXPECT_EQ(BoostTime(2), 0);
    EXPECT_EQ(game->myInfo.adCnt, 0);
    EXPECT_FALSE(game->board.autoMerge);
    EXPECT_TRUE(panel.Shown());
}

TEST_F(BonusTest, TheClockWritesLogOutTimesOnlyOnceTheReturnCheckHasReadThem) {
    const std::vector<int> saved{2026, 12, 20, 8, 0, 0};
    game->myInfo.logOutTimes = saved;
    AdFixture::Restart();
    Wait(0.9);  // the return check waits a second first
    EXPECT_FALSE(game->bonus.timeChecked);
    EXPECT_EQ(game->myInfo.logOutTimes, saved);
    device.SetClock({2026, 12, 24, 23, 59, 58});
    // The check comes about 0.1 s into this wait and takes 23:59:58 from the device. One tick
    // follows before the wait ends, hence 23:59:59, and the next second rolls over into the 25th.
    Wait(1.5);
    EXPECT_TRUE(game->bonus.timeChecked);
    EXPECT_EQ(game->myInfo.logOutTimes, (std::vector<int>{2026, 12, 24, 23, 59, 59}));
    Wait(1);
    EXPECT_EQ(game->myInfo.logOutTimes, (std::vector<int>{2026, 12, 25, 0, 0, 0}));

    // A clock started while the check is still to come leaves the saved moment alone however
    // long it waits, and counts on from the moment the check takes.
    engine.sequences.StopAll(game);
    // With the game's own sequences stopped, the flag stays false until this test sets it, and the
    // TimeCor started below is the one clock running.
    game->bonus.timeChecked = false;
    game->currentTime = DateTime{};
    game->myInfo.logOutTimes = saved;
    engine.sequences.Start(game->TimeCor(), game);
    Wait(5);
    EXPECT_EQ(game->myInfo.logOutTimes, saved);
    // Set before the flag, because the clock counts on from this moment as soon as timeChecked is
    // true: one tick gives 12:00:01.
    game->currentTime = {2027, 1, 1, 12, 0, 0};
    game->bonus.timeChecked = true;
    Wait(1.1);
    EXPECT_EQ(game->myInfo.logOutTimes, (std::vector<int>{2027, 1, 1, 12, 0, 1}));
}

}  // namespace
}  // namespace ww
