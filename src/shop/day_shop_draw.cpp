/*
 * Turns random draws into the records of a daily shop set. DrawDaySet fixes the list's length,
 * fills the gift record in place and replaces the others with fresh offers, each of which starts
 * from a table row. GameManager's method runs this on the player's own records with the engine's
 * random source.
 */
#include "shop/day_shop_draw.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "shop/day_shop.h"

namespace ww {

namespace {

constexpr int kElementCount = 6;

// By the lowest draw of each row.
struct TableEntry {
    int from;
    DayOfferRow row;
};
constexpr TableEntry kTable[] = {
    {0, {0, false, 2, 5, 50}},
    {500, {1, false, 2, 5, 150}},
    {670, {2, false, 1, 2, 800}},
    {698, {3, false, 1, 1, 2000}},
    {700, {0, true, 2, 5, 100}},
};

}  // namespace

DayOfferRow DayOfferRowFor(int c) {
    const int draw = std::clamp(c, 0, kDayDrawRange - 1);
    DayOfferRow row = kTable[0].row;
    // The rows ascend by `from` and the last match wins: a draw of 699 passes 0, 500, 670 and 698,
    // so it ends on the row priced 2000.
    for (const TableEntry& entry : kTable)
        if (draw >= entry.from) row = entry.row;
    return row;
}

DayShopData DrawDayOffer(Random& random, int unlockedTypeCnt) {
    const DayOfferRow row = DayOfferRowFor(random.Range(0, kDayDrawRange - 1));
    const int element = random.Range(0, std::clamp(unlockedTypeCnt, 1, kElementCount) - 1);
    // Each element has four cards in rarity order, so element 2 with rarity 3 is card 11. An
    // upgrade row discards this for a card from 24 to 27.
    int card = element * 4 + row.rarity;
    if (row.upgrade) card = kUpgradeCardFirst + random.Range(0, kUpgradeCardCount - 1);
    const int copies = random.Range(row.minCopies, row.maxCopies);
    return {std::to_string(card), copies, 0, row.unitPrice * copies};
}

void DrawDayGift(Random& random, DayShopData& gift) {
    const bool diamonds = random.Range(0, 1) == 1;
    gift.itemID = diamonds ? "dia" : "star";
    gift.cnt = (diamonds ? 5 : 100) * random.Range(1, 3);
    gift.isSell = 0;
}

void DrawDaySet(Random& random, int unlockedTypeCnt, std::vector<DayShopData>& offers) {
    offers.resize(DayShop::kRecordCount);
    DrawDayGift(random, offers[DayShop::kGiftRecord]);
    for (std::size_t i = DayShop::kGiftRecord + 1; i < DayShop::kRecordCount; ++i)
        offers[i] = DrawDayOffer(random, unlockedTypeCnt);
}

void GameManager::SetDayShopNewItem() {
    DrawDaySet(engine.random, myInfo.unlockedTypeCnt, myInfo.dayShopDatas);
}

}  // namespace ww
