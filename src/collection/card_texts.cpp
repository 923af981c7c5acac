#include "collection/card_texts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "collection/card_rules.h"

namespace ww {

namespace {

constexpr int kSevenDigits = 6;   // decimals of the mantissa in "%.6e": seven significant digits
constexpr int kExactDigits = 17;  // past this a 64-bit count of units would overflow

std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

std::string Grouped(std::int64_t whole) {
    std::string digits = std::to_string(whole);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

std::string Percent(double value, int decimals) { return FixedUpTo(value, decimals) + "%"; }

}  // namespace

std::string FixedUpTo(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*e", kSevenDigits, std::fabs(value));
    // buf is "d.dddddde±XX": the value is mantissa x 10^(exponent - 6).
    const std::int64_t mantissa = (buf[0] - '0') * Pow10(kSevenDigits) + std::atoll(buf + 2);
    const int shift = std::atoi(buf + 9) - kSevenDigits + decimals;
    std::int64_t units = 0;  // the value in steps of 10^-decimals, rounded half away from zero
    if (shift >= 0) {
        if (shift + kSevenDigits + 1 > kExactDigits) {
            std::snprintf(buf, sizeof buf, "%.0f", value);
            return buf;
        }
        units = mantissa * Pow10(shift);
    } else if (-shift <= kSevenDigits + 1) {
        const std::int64_t step = Pow10(-shift);
        units = (mantissa + step / 2) / step;
    }
    if (units == 0) return "0";
    const std::int64_t scale = Pow10(decimals);
    std::string text = (value < 0 ? "-" : "") + std::to_string(units / scale);
    std::string fraction = std::to_string(units % scale + scale).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string WholeGrouped(double value) {
    if (!std::isfinite(value)) return "0";
    const std::int64_t whole = std::llround(std::fabs(value));
    return (value < 0 && whole != 0 ? "-" : "") + Grouped(whole);
}

std::string General(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

CatSkillTexts SkillTextsOf(const CardData& card) {
    const float sk1 = card.skillvalue1;
    const float sk2 = card.skillvalue2;
    const bool second = card.cardID % 4 >= 2;  // the epic and legend cat of each element
    const auto Second = [second](SkillRow row) {
        return second ? std::optional(row) : std::nullopt;
    };
    switch (ElementOf(card.cardID)) {
    case 0:  // fire: splash, and a stun from the epic up
        return {second ? 39 : 38, {20, FixedUpTo(sk1, 2)}, Second({22, FixedUpTo(sk2, 2)})};
    case 1:  // poison: its damage again over time; the epic up also splashes
        return {
            second ? 41 : 40, {21, std::to_string(card.damage)}, Second({20, FixedUpTo(sk1, 2)})};
    case 2:  // ice: a freeze, then a slow
        return {second ? 43 : 42, {22, FixedUpTo(sk1, 3)}, Second({25, Percent(sk2 * 100.0f, 1)})};
    case 3:  // wind: faster attacks, then a double hit
        return {second ? 45 : 44, {23, FixedUpTo(sk1, 3)}, Second({51, Percent(sk2 / 10.0f, 1)})};
    case 4:  // electric: chain targets, then a stun
        return {second ? 47 : 46, {24, WholeGrouped(sk1)}, Second({22, FixedUpTo(sk2, 2)})};
    default:  // dark: an instant kill chance, then a slow
        return {second ? 49 : 48,
                {26, Percent(sk1 / 10.0f, 2)},
                Second({25, Percent(sk2 * 100.0f, 1)})};
    }
}

UpgradeTexts UpgradeTextsOf(const CardData& card) {
    const int level = card.level;
    switch (card.cardID) {
    case kSummonGradeCard: return {0, 34, 14, std::to_string(level)};
    case kMakeSlotCard: return {1, 35, 15, std::to_string(level + 8)};
    case kSummonChanceCard: return {2, 36, 16, std::to_string(2 * level + 10) + "%"};
    default: return {3, 37, 16, std::to_string(2 * level + 10) + "%"};
    }
}

float ShownAttackSpeed(const CardData& card) {
    return ElementOf(card.cardID) == 3 && !IsUpgradeCard(card.cardID) ? card.attackSpeed * 0.9f
                                                                      : card.attackSpeed;
}

}  // namespace ww
