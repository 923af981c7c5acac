// The day change: the calendar rules, the daily reset and the reset at each midnight while the
// game keeps running.
#include "bonus/day_change.h"

#include <algorithm>
#include <cstdio>

#include "bonus/bonus_steps.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "shop/day_shop.h"

namespace ww {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

bool IsOtherDay(DateTime last, DateTime now) {
    return last.year != now.year || last.month != now.month || last.day != now.day;
}

std::int64_t SecondsToMidnight(DateTime now) {
    // At 23:59:59 the day has used 86399 seconds, which leaves 1; at exactly 00:00:00 it has used
    // none, so the result is a whole day and never 0.
    return kSecondsPerDay - (now.ToSeconds() - now.Date().ToSeconds());
}

std::int64_t CoolDownLeft(DateTime until, DateTime now, int lengthSeconds) {
    const std::int64_t left = until.ToSeconds() - now.ToSeconds();
    // The inner max is needed because std::clamp requires an upper bound no lower than its lower
    // one; a negative length therefore gives 0.
    return std::clamp<std::int64_t>(left, 0, std::max(lengthSeconds, 0));
}

void KeepCoolDownWithin(DateTime& until, std::vector<int>& untilArr, DateTime now,
                        int lengthSeconds) {
    if (until.ToSeconds() - now.ToSeconds() <= lengthSeconds) return;
    until = now.AddSeconds(lengthSeconds);
    untilArr = DateTimeToArr(until);
}

void KeepCoolDownAcrossSetBack(DateTime& until, std::vector<int>& untilArr, DateTime last,
                               DateTime now) {
    if (now >= last) return;
    // The time left is measured against the old clock, so this has to run before
    // KeepCoolDownWithin moves `until`. With `last` 12:00, `until` 12:30 and `now` 10:00 the new
    // end is 10:30; cutting an hour-long cool-down back to 11:00 first would leave nothing of its
    // half hour.
    const std::int64_t leftAtLast = until.ToSeconds() - last.ToSeconds();
    until = now.AddSeconds(std::max<std::int64_t>(leftAtLast, 0));
    untilArr = DateTimeToArr(until);
}

std::string CoolDownText(std::int64_t seconds) {
    const std::int64_t shown = std::max<std::int64_t>(seconds, 0);
    char text[32];
    // The minutes wrap at an hour: 3725 s gives "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(shown / 60 % 60),
                  static_cast<int>(shown % 60));
    return text;
}

void GameManager::DayOff() {
    SetDayShopNewItem();
    // A record list too short to hold the free box is left as it is.
    if (myInfo.dayShopDatas.size() > DayShop::kFreeBoxRecord)
        myInfo.dayShopDatas[DayShop::kFreeBoxRecord].isSell = 0;
    if (shop.dayShop) shop.dayShop->SetItem();
}

Cor MidnightCor(GameManager& gm) {
    // The first wait reaches the coming midnight of the game's clock; each later one a day on.
    co_await WaitForSeconds(static_cast<float>(SecondsToMidnight(gm.currentTime)));
    for (;;) {
        gm.DayOff();
        co_await WaitForSeconds(static_cast<float>(kSecondsPerDay));
    }
}

}  // namespace ww
