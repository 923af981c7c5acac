// What a reward box holds, by content kind (0 normal, 1 gold, 2 diamond, 3 legend): how many
// draws it makes, its fixed first draws and the bands its later, random draws fall in. The
// opening screen draws from these tables and the odds panel shows them, so both always agree.
#pragma once

#include <array>
#include <span>

#include "core/record_bounds.h"
#include "platform/random.h"

namespace ww {

// What one draw gives: a currency, an upgrade card, or a cat card of a rarity.
enum class ItemType { cash, star, dia, item, normal, rare, epic, legend };

struct BoxContents {
    // A random draw b falls in the first band whose `last` it does not pass. Its amount is `step`
    // times a whole number from `minAmount` to `maxAmount` (cash: times the summon price too);
    // cat cards take their copies from the box screen's settings instead.
    struct Band {
        ItemType type;
        int last;
        int minAmount = 1;
        int maxAmount = 1;
        int step = 1;
    };

    // A boss box opens as one of the content kinds: a draw from 0 to span - 1 picks the first
    // choice whose `last` it does not pass.
    struct Choice {
        int type;
        int last;
    };

    static constexpr int kKinds = 4;

    int minCnt;    // draws after the first, at least
    int maxCnt;    // and at most, never past kMostBoxDraws
    int drawSpan;  // random draws are whole numbers from 0 to drawSpan - 1
    std::array<ItemType, 4> firstDraws;
    int firstDrawCnt;
    std::array<Band, 8> bands;
    int bandCnt;

    // Content kind `type`; null for a kind there is not.
    static const BoxContents* Of(int type);
    // The choices of box kind `boxid` (4 boss, 5 last boss) and the span they are drawn from;
    // empty for the other kinds, which open as themselves.
    static std::span<const Choice> ChoicesOf(int boxid, int& span);
    // The content kind box kind `boxid` opens as, drawn for the boss boxes.
    static int ContentKind(int boxid, Random& random);

    std::span<const ItemType> FirstDraws() const {
        return {firstDraws.data(), static_cast<size_t>(firstDrawCnt)};
    }
    std::span<const Band> Bands() const {
        return {bands.data(), static_cast<size_t>(bandCnt)};
    }
    // What draw `index` of an opening gives: fixed at first, then random with its band.
    const Band& Draw(int index, Random& random) const;
    // The share of random draws that give `type`, 0 to 1.
    float Share(ItemType type) const;
};

}  // namespace ww
