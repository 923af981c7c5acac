// The daily shop's draw table: what a draw of 0-999 puts on offer, and the drawing of a whole
// set (the free gift and the four card offers, the last of which only carries the free box's
// sold flag).
#pragma once

#include <vector>

#include "core/player_record.h"
#include "platform/random.h"

namespace ww {

// One row of the table: the rarity of the cat offered (or an upgrade card), the copies and
// the price of each copy.
struct DayOfferRow {
    int rarity = 0;  // 0 normal, 1 rare, 2 epic, 3 legend; unused for upgrade cards
    bool upgrade = false;
    int minCopies = 1;
    int maxCopies = 1;
    int unitPrice = 0;
};

inline constexpr int kDayDrawRange = 1000;  // draws run from 0 to 999
inline constexpr int kUpgradeCardFirst = 24;
inline constexpr int kUpgradeCardCount = 4;

// The row a draw `c` (0-999) falls in; a draw outside is taken as the nearest end.
DayOfferRow DayOfferRowFor(int c);

// One card offer, for element indexes below `unlockedTypeCnt` (taken as 1-6). Not sold.
DayShopData DrawDayOffer(Random& random, int unlockedTypeCnt);

// The free gift: 5, 10 or 15 diamonds or 100, 200 or 300 stars; keeps `gift`'s price.
void DrawDayGift(Random& random, DayShopData& gift);

// A new set into `offers`, which is made five records long first.
void DrawDaySet(Random& random, int unlockedTypeCnt, std::vector<DayShopData>& offers);

}  // namespace ww
