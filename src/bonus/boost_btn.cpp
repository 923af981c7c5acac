/*
 * Runs one boost from its remaining seconds in myInfo.boostTimes and shows them on a ring and a
 * clock. The record is the source: the countdown lowers it, and SetTime copies it into the time
 * field that the display and the end test read. StartTimer launches TimerCor, which turns the
 * boost on, counts to zero and turns it off again. Time added to the record meanwhile is picked up
 * at the next second.
 */
#include "bonus/boost_btn.h"

#include "bonus/bonus_steps.h"
#include "bonus/boost_rules.h"
#include "core/game_manager.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww {

namespace {

constexpr Vec2 kButtonSize{124, 124};

}  // namespace

BoostBtn::BoostBtn(std::string name, Engine& engine, GameManager& game, int id_)
    : Button(std::move(name)), id(id_), engine_(engine), game_(game) {
    size = kButtonSize;
    fillImage = &Add<Image>("fillImage");
    fillImage->picture = "Sprite/boost_ring";
    fillImage->size = kButtonSize + Vec2{20, 20};
    fillImage->fillMethod = FillMethod::Radial360;
    fillImage->fillOrigin = FillOrigin::Top;
    fillImage->fillClockwise = false;  // the ring gives way anticlockwise from the top

    // The clock sits on a small pill over the ring's lower edge; both show only while the
    // boost runs.
    Image& pill = fillImage->Add<Image>("timerBack");
    pill.picture = "Sprite/boost_timer";
    pill.localPosition = {0, -62, 0};
    pill.size = {124, 42};
    timerText = &fillImage->Add<Label>("timerText");
    timerText->localPosition = {0, -62, 0};
    timerText->size = {120, 40};
    timerText->fontSize = 25;
    timerText->bold = true;
    timerText->text = BoostClockText(0);
    fillImage->SetShown(false);
    onClick = [this] { game_.BoostBtnClick(id); };
}

// The countdown uses this button's members, so it has to stop before they are gone; StartTimer
// starts it with this button as its owner.
BoostBtn::~BoostBtn() { engine_.sequences.StopAll(this); }

void BoostBtn::Start() {
    if (BoostTime(game_.myInfo.boostTimes, id) > 0) StartTimer();
    CheckTime();
}

void BoostBtn::StartTimer() {
    // A second countdown on the same record would take two seconds off for each one that passes.
    if (!TimerRunning()) timerRoutine = engine_.sequences.Start(TimerCor(), this);
}

bool BoostBtn::TimerRunning() const { return engine_.sequences.IsRunning(timerRoutine); }

Cor BoostBtn::TimerCor() {
    BoostOn();
    SetTime();
    fillImage->SetShown(true);
    while (true) {
        co_await engine_.waits.WaitForSeconds(1);
        // Fetched again after the wait, since a watched video can have changed the record during
        // it.
        std::vector<int>& times = game_.myInfo.boostTimes;
        if (id < static_cast<int>(times.size()) && times[id] > 0) --times[id];
        SetTime();
        // With 2 seconds left, the first round leaves 1 and goes on; the next leaves 0 and ends
        // the boost.
        if (time < 1) {
            CheckTime();
            BoostOff();
            // Forgets the handle before the coroutine returns, so a later StartTimer begins
            // afresh.
            timerRoutine = {};
            fillImage->SetShown(false);
            co_return;
        }
    }
}

void BoostBtn::CheckTime() { fillImage->SetShown(time > 0); }

void BoostBtn::SetTime() {
    time = static_cast<float>(BoostTime(game_.myInfo.boostTimes, id));
    timerText->text = BoostClockText(time);
    // With the cap of 18000 as a full ring, 9000 seconds left fill half of it. A maxtime of zero
    // gives an empty ring instead of a division by zero.
    fillImage->SetFillAmount(maxtime > 0 ? time / maxtime : 0);
}

// Called once per countdown, so time added to a running boost does not turn it on again.
void BoostBtn::BoostOn() {
    switch (id) {
        case 0: CashBoostOn(game_.bonus); break;
        case 1: game_.SpeedBoostOn(); break;
        case 2: game_.MergeBoostOn(); break;
        default: break;
    }
}

void BoostBtn::BoostOff() {
    switch (id) {
        case 0: game_.bonus.cashBoost = false; break;
        case 1: game_.bonus.speedBoost = false; break;
        case 2: game_.board.autoMerge = false; break;
        default: break;
    }
}

}  // namespace ww
