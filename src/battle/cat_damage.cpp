/*
 * Works out a cat's damage from its card's base value and its grade, and copies that base value,
 * the skill values and the attack speed from the player's card list to a cat.
 */
#include "battle/cat_damage.h"

#include <algorithm>
#include <cmath>

#include "battle/cat.h"
#include "core/game_manager.h"

namespace ww {

namespace {

constexpr int kLastFloatGrade = 100;

}  // namespace

BigInteger GradeDamage(int standardDamage, int grade) {
    if (grade <= 1) return standardDamage;
    if (grade <= kLastFloatGrade) {
        // 1.5 raised to g - 1 rounded to a float first, then the float product.
        const float factor = static_cast<float>(std::pow(1.5, grade - 1));
        // Grade 3 with a base of 100 gives 2.25 times 100, or 225.
        return BigInteger(factor * static_cast<float>(standardDamage));
    }
    const int steps = std::min(grade, kMaxGrade) - 1;
    // The division drops its fraction before the product; from grade 101 on the ratio is so large
    // that the loss is negligible.
    return BigInteger::Pow(15, steps) / BigInteger::Pow(10, steps) * standardDamage;
}

void GameManager::SetStandardDamage(Cat& cat) {
    const auto card = std::find_if(myInfo.cardDatas.begin(), myInfo.cardDatas.end(),
                                   [&](const CardData& data) { return data.cardID == cat.id; });
    if (card == myInfo.cardDatas.end()) return;
    cat.standardDamage = card->damage;
    cat.skillValue = card->skillvalue1;
    cat.skillValue2 = card->skillvalue2;
    cat.attackSpeed = card->attackSpeed;
}

}  // namespace ww
