/*
 * Looks up one of four constant tables and turns whole-number draws into outcomes. ContentKind
 * maps a box kind to a content kind, Of gives that kind's table, and Draw picks a band from it.
 * Draw and Share read the same cumulative `last` limits, so the bands must stay in rising order
 * and end at drawSpan - 1.
 */
#include "shop/box_contents.h"

namespace ww {

namespace {

using enum ItemType;

// Cash bands pay the summon price times `step`; stars and diamonds come in round steps.
constexpr std::array<BoxContents, BoxContents::kKinds> kContents{{
    {2, 5, 100, {normal}, 1,
     {{{normal, 24}, {rare, 39}, {item, 69, 1, 2}, {cash, 79, 1, 1, 10}, {star, 89, 2, 4, 100},
       {dia, 99, 1, 1, 5}}},
     6},
    {3, 6, 100, {normal, rare}, 2,
     {{{normal, 19}, {rare, 36}, {epic, 39}, {item, 69, 2, 4}, {cash, 79, 1, 1, 20},
       {star, 89, 3, 6, 100}, {dia, 99, 2, 3, 5}}},
     7},
    {4, 7, 1000, {normal, rare, epic}, 3,
     {{{normal, 199}, {rare, 369}, {epic, 397}, {legend, 399}, {item, 699, 3, 6},
       {cash, 799, 1, 1, 30}, {star, 899, 4, 8, 100}, {dia, 999, 2, 4, 10}}},
     8},
    {5, 8, 1000, {normal, rare, epic, legend}, 4,
     {{{normal, 199}, {rare, 369}, {epic, 397}, {legend, 399}, {item, 699, 4, 8},
       {cash, 799, 1, 1, 50}, {star, 899, 6, 12, 100}, {dia, 999, 2, 4, 20}}},
     8},
}};

// Limits are cumulative: the first list gives kind 0 on draws 0 to 84, 85 in 100, and kind 1 on
// the other 15.
constexpr std::array<BoxContents::Choice, 2> kBossChoices{{{0, 84}, {1, 99}}};
constexpr std::array<BoxContents::Choice, 3> kLastBossChoices{{{1, 4}, {2, 8}, {3, 9}}};

}  // namespace

const BoxContents* BoxContents::Of(int type) {
    return type >= 0 && type < kKinds ? &kContents[static_cast<size_t>(type)] : nullptr;
}

std::span<const BoxContents::Choice> BoxContents::ChoicesOf(int boxid, int& span) {
    if (boxid == 4) {
        span = 100;
        return kBossChoices;
    }
    if (boxid == 5) {
        span = 10;
        return kLastBossChoices;
    }
    span = 0;
    return {};
}

int BoxContents::ContentKind(int boxid, Random& random) {
    int span = 0;
    const std::span<const Choice> choices = ChoicesOf(boxid, span);
    if (choices.empty()) return boxid;
    const int b = random.Range(0, span - 1);
    for (const Choice& choice : choices)
        if (b <= choice.last) return choice.type;
    return choices.back().type;
}

const BoxContents::Band& BoxContents::Draw(int index, Random& random) const {
    const std::span<const Band> all = Bands();
    if (index >= 0 && index < firstDrawCnt) {
        // A fixed draw returns its type's ordinary band, so its amounts come from the same row as
        // a random draw's and no random number is used up.
        for (const Band& band : all)
            if (band.type == firstDraws[static_cast<size_t>(index)]) return band;
    }
    const int b = random.Range(0, drawSpan - 1);
    for (const Band& band : all)
        if (b <= band.last) return band;
    return all.back();
}

float BoxContents::Share(ItemType type) const {
    int covered = 0;
    int from = 0;
    for (const Band& band : Bands()) {
        // A band covers the numbers after the previous `last` up to its own: in kind 0 stars run
        // from 80 to 89, so 10 draws of 100 give 0.1.
        if (band.type == type) covered += band.last + 1 - from;
        from = band.last + 1;
    }
    return static_cast<float>(covered) / static_cast<float>(drawSpan);
}

}  // namespace ww
