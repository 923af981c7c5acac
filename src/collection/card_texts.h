// What the card screens write about a card: the number forms of its values and, for each
// cat, the description and the skill rows with their labels. Labels are indexes into the
// "upgrade" texts; the words come from TextManager.
#pragma once

#include <optional>
#include <string>

#include "core/player_record.h"

namespace ww {

// At most `decimals` decimals, trailing zeros dropped, halves away from zero: 1.5 -> "1.5",
// 0.8551 with two -> "0.86", 3 -> "3". A float is first read to its seven digits.
std::string FixedUpTo(double value, int decimals);
// A whole number with thousands separators: 12345.6 -> "12,346".
std::string WholeGrouped(double value);
// The short general form of a float: 0.6 -> "0.6", 0.855 -> "0.855".
std::string General(float value);

// One skill row: its label ("upgrade" index) and its value as shown.
struct SkillRow {
    int label = 0;
    std::string value;
};

// A cat card's description ("upgrade" index), skill row and second skill row, if any.
struct CatSkillTexts {
    int description = 0;
    SkillRow skill;
    std::optional<SkillRow> second;
};
CatSkillTexts SkillTextsOf(const CardData& card);

// An upgrade card's name, description and value-row label ("upgrade" indexes) and value.
struct UpgradeTexts {
    int name = 0;
    int description = 0;
    int label = 0;
    std::string value;
};
UpgradeTexts UpgradeTextsOf(const CardData& card);

// The attack speed shown: wind cats show 0.9 of theirs.
float ShownAttackSpeed(const CardData& card);

}  // namespace ww
