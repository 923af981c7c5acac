// Coming back to the game: the check at start-up and on regaining focus, which offers the
// return gift, notices a change of day and sets the game's clock.
#include "bonus/return_bonus.h"

#include <algorithm>
#include <limits>

#include "bonus/bonus_steps.h"
#include "bonus/day_change.h"
#include "bonus/reconnection_panel.h"
#include "collection/show_on_top.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "shop/buy_panel.h"
#include "shop/day_shop.h"

namespace ww {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kMaxInt = std::numeric_limits<int>::max();

// The gift's kind, drawn with equal chances.
ReturnKind DrawKind(Random& random) { return static_cast<ReturnKind>(random.Range(0, 2)); }

std::int64_t PerHour(ReturnKind kind, int makeCash) {
    switch (kind) {
    case ReturnKind::Cash: return std::int64_t{std::max(makeCash, 0)} * kReturnCashPerHour;
    case ReturnKind::Stars: return kReturnStarsPerHour;
    case ReturnKind::Diamonds: return kReturnDiamondsPerHour;
    }
    return 0;
}

}  // namespace

std::int64_t WholeHoursAway(DateTime last, DateTime now) {
    const std::int64_t span = now.ToSeconds() - last.ToSeconds();
    return span > 0 ? span / kSecondsPerHour : 0;
}

int ReturnAmount(ReturnKind kind, std::int64_t hours, int makeCash) {
    const std::int64_t counted = std::clamp<std::int64_t>(hours, 0, kReturnHoursCap);
    return static_cast<int>(std::min(counted * PerHour(kind, makeCash), kMaxInt));
}

void GameManager::CheckTime() {
    if (bonus.reconnectionPanel && bonus.reconnectionPanel->Shown()) return;
    engine.sequences.DelayCall(1, [this] { ReturnCheck(); }, /*realTime=*/true, this);
}

void GameManager::ReturnCheck() {
    engine.sequences.Stop(bonus.dayOffRoutine);
    const DateTime now = GetGoogleDateTime();
    const DateTime recorded = ArrToDateTime(myInfo.logOutTimes);
    // A last moment the save could not hold is not known, and an unknown absence pays nothing.
    const std::vector<std::string>& repaired = saving.repairedFields;
    const bool lost = !bonus.timeChecked &&
                      std::find(repaired.begin(), repaired.end(), "logOutTimes") != repaired.end();
    const DateTime last = lost ? now : recorded;
    // Only the time after the last paid moment counts: a clock set back and forward again
    // finds that stretch paid already.
    const DateTime paid = ArrToDateTime(myInfo.returnPaidTimes);
    if (const std::int64_t hours = WholeHoursAway(std::max(last, paid), now); hours > 0) {
        const ReturnKind kind = DrawKind(engine.random);
        if (bonus.reconnectionPanel) bonus.reconnectionPanel->id = static_cast<int>(kind);
        ReconnectionBonus(ReturnAmount(kind, hours, myInfo.makeCash));
    }
    if (now > paid) myInfo.returnPaidTimes = DateTimeToArr(now);
    if (IsOtherDay(recorded, now)) DayOff();
    currentTime = now;
    // A last moment ahead of now (the clock was set back) is now.
    myInfo.logOutTimes = DateTimeToArr(now);
    bonus.timeChecked = true;
    // A clock set back keeps what each cool-down had left, so one that was over stays over,
    // and leaves none longer than it is.
    KeepCoolDownAcrossSetBack(shop.dayShopResetTime, myInfo.dayShopResetTime, last, now);
    KeepCoolDownAcrossSetBack(shop.freeBoxTime, myInfo.freeboxTime, last, now);
    KeepCoolDownWithin(shop.dayShopResetTime, myInfo.dayShopResetTime, now,
                       DayShop::kRefillSeconds);
    KeepCoolDownWithin(shop.freeBoxTime, myInfo.freeboxTime, now, BuyPanel::kFreeBoxMinutes * 60);
    bonus.dayOffRoutine = engine.sequences.Start(MidnightCor(*this), this);
}

void GameManager::ReconnectionBonus(int cnt) {
    if (!bonus.reconnectionPanel) return;
    bonus.reconnectionPanel->cnt = cnt;
    ShowOnTop(*bonus.reconnectionPanel);
}

void ChecktimeTest(GameManager& game) {
    const int hours = game.engine.random.Range(1, 10);
    const ReturnKind kind = DrawKind(game.engine.random);
    if (game.bonus.reconnectionPanel) game.bonus.reconnectionPanel->id = static_cast<int>(kind);
    // The test gift counts cash in summon grades rather than summon prices.
    game.ReconnectionBonus(ReturnAmount(kind, hours, game.myInfo.makeGrade));
}

}  // namespace ww
