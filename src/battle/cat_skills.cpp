// The six element skills, each run at the start of a projectile hit, before its damage. The
// epic and legend cats (rarity 2 and 3) of every element add a second effect. Radii, times,
// counts and chances are the cat's two skill values, which grow with its card's level.
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/dark_cat.h"
#include "battle/effects.h"
#include "battle/electric_cat.h"
#include "battle/enemy.h"
#include "battle/fire_cat.h"
#include "battle/ice_cat.h"
#include "battle/poison_cat.h"
#include "battle/wind_cat.h"
#include "core/game_manager.h"
#include "platform/stay_ref.h"

namespace ww {

namespace {

constexpr int kEpic = 2;
constexpr int kLegend = 3;
constexpr float kEpicSlowSeconds = 1;
constexpr float kLegendSlowSeconds = 2;
constexpr float kSecondHitDelay = 0.2f;  // the wind cats' second hit

// A skill value read as a whole number: truncated, and kept inside an int for a damaged card.
int Whole(float value) {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

float SlowSeconds(int rarity) { return rarity >= kLegend ? kLegendSlowSeconds : kEpicSlowSeconds; }

// Delayed steps of a skill belong to the controller: they outlive the cat's stay on the field
// and end with the game scene.
const void* DelayOwner() { return GameManager::Instance; }

}  // namespace

void FireCat::Skill(Enemy* enemy) {
    if (!enemy) return;
    ShowEffect("fireEffect", *enemy, false);
    if (rarity >= kEpic) enemy->Splashstun(damage, skillValue, skillValue2);
    else enemy->Splash(damage, skillValue);
}

void PoisonCat::Skill(Enemy* enemy) {
    if (!enemy) return;
    ShowEffect("poisonEffect", *enemy, true);
    enemy->Poison(damage);
    if (rarity < kEpic) return;
    for (Enemy* other : enemy->PoisonSplash(damage, skillValue)) {
        // The splash itself may have killed it.
        if (!other->Active()) continue;
        ShowEffect("poisonEffect", *other, true);
        other->Poison(damage);
    }
}

void IceCat::Skill(Enemy* enemy) {
    if (!enemy) return;
    ShowEffect("iceEffect", *enemy, false);
    enemy->Stunn(skillValue);
    if (rarity < kEpic) return;
    // The slow takes over when the freeze thaws.
    const float slowSeconds = SlowSeconds(rarity);
    const float slowValue = skillValue2;
    engine_.sequences.DelayCall(
        skillValue,
        [frozen = StayRef<Enemy>(enemy), slowSeconds, slowValue] {
            if (Enemy* still = frozen.Get()) still->Slow(slowSeconds, slowValue);
        },
        false, DelayOwner());
}

void WindCat::Skill(Enemy* enemy) {
    if (!enemy) return;
    ShowEffect("windEffect", *enemy, true);
    if (rarity < kEpic) return;
    // Chance skillValue2 in 1000: the draws 0 to 999 that fall below it.
    const int draw = engine_.random.Range(0, 999);
    if (!(skillValue2 > static_cast<float>(draw))) return;
    // Both must still be in the same stay: an enemy the first hit killed (or one back from the
    // pool in its place) takes nothing, and a cat that left play strikes no more.
    engine_.sequences.DelayCall(
        kSecondHitDelay,
        [cat = StayRef<Cat>(this), hit = StayRef<Enemy>(enemy), this] {
            Enemy* still = hit.Get();
            if (!still || !cat.Holds(this)) return;
            ShowEffect("windEffect", *still, true);
            still->TakeDamage(kWind, damage, 1);
        },
        false, DelayOwner());
}

void ElectricCat::Skill(Enemy* enemy) {
    if (!enemy) return;
    ShowEffect("lightEffect", *enemy, false);
    GameManager* game = GameManager::Instance;
    if (!game) return;
    const std::vector<Enemy*> chain = game->Electric(this, enemy, Whole(skillValue));
    if (rarity < kEpic) return;
    enemy->Stunn(skillValue2);
    for (Enemy* linked : chain) linked->Stunn(skillValue2);
}

void DarkCat::Skill(Enemy* enemy) {
    if (!enemy) return;
    ShowEffect("darkEffect", *enemy, false);
    enemy->Dark(Whole(skillValue));
    if (rarity >= kEpic) enemy->Slow(SlowSeconds(rarity), skillValue2);
}

}  // namespace ww
