// The rules of card levels as plain arithmetic on the record: what a card costs to level,
// what one level does to the card and the record, and what its spare copies sell for. The
// screens only show these numbers and call these steps.
#pragma once

#include "core/player_record.h"

namespace ww {

inline constexpr int kCardCount = 28;
inline constexpr int kFirstUpgradeCard = 24;  // 24 summon grade, 25 make slots, 26 and 27 chances
inline constexpr int kSummonGradeCard = 24;
inline constexpr int kMakeSlotCard = 25;
inline constexpr int kSummonChanceCard = 26;
inline constexpr int kMergeChanceCard = 27;

inline bool IsUpgradeCard(int id) { return id >= kFirstUpgradeCard; }
// Element index 0-5 (fire ... dark) of a cat card.
inline int ElementOf(int id) { return id / 4; }
// The collection page that shows a card: the upgrade cards on the first, each element's cats
// on a page of their own.
inline int CollectionPage(int id) { return IsUpgradeCard(id) ? 0 : ElementOf(id) + 1; }

// Cat skills grow on the level steps up to this level; the chain of an electric cat grows
// only at levels 11, 21 and 31.
inline constexpr int kLastSkillLevel = 29;
inline bool IsElectricCat(int id) { return id >= 16 && id <= 19; }

// A card is the player's unless it is still at level 1 without a copy.
inline bool IsOwned(const CardData& card) { return !(card.level == 1 && card.curCnt <= 0); }
inline bool CanLevel(const CardData& card) {
    return card.level < card.maxLevel && card.curCnt >= 1 && card.curCnt >= card.maxCnt;
}
inline bool AtMaxLevel(const CardData& card) { return card.level >= card.maxLevel; }

// Stars for the next level.
int StarCost(const CardData& card);
// Diamonds that buy one missing copy.
int DiamondsPerCopy(const CardData& card);

// The next level's price against the player's stars: what is missing is bought with
// diamonds, one per 10 missing stars (the rest dropped) and a price per missing copy.
struct LevelCost {
    int starCost = 0;
    int starX = 0;  // stars missing
    int cardX = 0;  // copies missing
    int diaCost = 0;
};
LevelCost CostOf(const CardData& card, int star);

// One level: the card's own values and what the upgrade cards change in the record (the
// summon grade, the make slots and the two chances). The board follows elsewhere.
void ApplyLevel(MyInfo& info, CardData& card);

// Stars paid per copy sold.
int SellUnitPrice(const CardData& card);
// How many copies may go: all of them past level 1, all but one at level 1.
int SellableCopies(const CardData& card);
// The sell button is offered when at least one copy may go.
inline bool CanSell(const CardData& card) {
    return card.curCnt > 0 && (card.level > 1 || card.curCnt >= 2);
}

}  // namespace ww
