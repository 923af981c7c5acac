/*
 * Prices a level and applies it, without taking payment or checking that the level is allowed; the
 * detail panel does both before it calls ApplyLevel. The copies must be taken first, because
 * ApplyLevel may raise maxCnt, the very number the level costs. Products are worked out in 64 bits
 * and clamped on the way back to int.
 */
#include "collection/card_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/record_bounds.h"
#include "numbers/percent.h"

namespace ww {

namespace {

enum Rarity { kNormal, kRare, kEpic, kLegend };

// A tampered record may hold any counts; prices stay inside int.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Upgrade cards are priced by id, the rest by rarity. A rare card costs 10 * 10 + 110 = 210 at
// level 10 and a flat 220 from level 11 on.
int StarCost(const CardData& card) {
    const std::int64_t level = card.level;
    switch (card.cardID) {
    case kSummonGradeCard: return level <= 99 ? Clamped(60 * (level / 10) + 100) : 640;
    case kMakeSlotCard: return Clamped(100 * level + 100);
    case kSummonChanceCard:
    case kMergeChanceCard: return Clamped(50 * level + 150);
    default: break;
    }
    switch (card.rarity) {
    case kRare: return level <= 10 ? Clamped(10 * level + 110) : 220;
    case kEpic: return level <= 8 ? Clamped(15 * level + 185) : 320;
    case kLegend: return level <= 5 ? Clamped(20 * level + 280) : 400;
    default: return level <= 14 ? Clamped(5 * level + 75) : 150;
    }
}

int DiamondsPerCopy(const CardData& card) {
    if (card.cardID == kSummonGradeCard)
        return card.level <= 99 ? Clamped(18 * (std::int64_t{card.level} / 10) + 10) : 172;
    if (IsUpgradeCard(card.cardID)) return 30;
    switch (card.rarity) {
    case kRare: return 40;
    case kEpic: return 80;
    case kLegend: return 400;
    default: return 10;
    }
}

// A normal card at level 1 costs 80 stars; with 45 stars and two copies missing, that is 35 / 10 =
// 3 diamonds plus 2 * 10, so 23.
LevelCost CostOf(const CardData& card, int star) {
    LevelCost cost;
    cost.starCost = StarCost(card);
    std::int64_t diamonds = 0;
    if (star < cost.starCost) {
        cost.starX = cost.starCost - star;
        diamonds += cost.starX / 10;
    }
    if (card.curCnt < card.maxCnt) {
        cost.cardX = Clamped(std::int64_t{card.maxCnt} - card.curCnt);
        diamonds += std::int64_t{cost.cardX} * DiamondsPerCopy(card);
    }
    cost.diaCost = Clamped(diamonds);
    return cost;
}

// The level rises first, so the tests below see the new level. The card must be the one inside
// info.cardDatas, since the chances are read back from there.
void ApplyLevel(MyInfo& info, CardData& card) {
    ++card.level;
    const bool belowMax = card.level < card.maxLevel;
    switch (card.cardID) {
    case kSummonGradeCard: info.makeGrade = RaisedTo(info.makeGrade, 1, kMostMakeGrade); return;
    case kMakeSlotCard:
        info.makeSlotCnt = RaisedTo(info.makeSlotCnt, 1, kMakeSlotCount);
        if (belowMax) card.maxCnt += card.level <= 5 ? 1 : 2;
        return;
    case kSummonChanceCard:
    case kMergeChanceCard:
        if (belowMax) ++card.maxCnt;
        info.makePercent = PercentFromLevel(info.cardDatas[kSummonChanceCard].level);
        info.unionPercent = PercentFromLevel(info.cardDatas[kMergeChanceCard].level);
        return;
    default: break;
    }
    if (IsElectricCat(card.cardID) && (card.level == 11 || card.level == 21 || card.level == 31))
        ++card.skillvalue1;
    // Damage is worked out anew from the base, while the skill values add up, so this must run
    // exactly once per level.
    card.damage = Clamped(card.standardDamage + std::int64_t{card.upDamage} * (card.level - 1));
    if (card.level <= kLastSkillLevel) {
        card.skillvalue1 += card.upSkillvalue1;
        card.skillvalue2 += card.upSkillvalue2;
    }
}

int SellUnitPrice(const CardData& card) {
    if (IsUpgradeCard(card.cardID)) return 30;
    switch (card.rarity) {
    case kRare: return 40;
    case kEpic: return 80;
    case kLegend: return 300;
    default: return 10;
    }
}

// At level 1 one copy stays, or the card would no longer count as owned; with no copies, -1
// becomes 0.
int SellableCopies(const CardData& card) {
    return std::max(0, card.level < 2 ? card.curCnt - 1 : card.curCnt);
}

}  // namespace ww
