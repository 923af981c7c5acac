/*
 * Draws from seeded randomness and compares the outcomes with tables, first for the contents of
 * each box kind, then for the kind a boss box opens as. Of reads the contents of a kind, Draw
 * picks one item by its position in the box, and ContentKind turns a box id into a kind. Opening
 * draws must match exactly under every seed tried, while later draws and kinds are counted and
 * compared as shares.
 */
#include "shop/box_contents.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ww {
namespace {

using enum ItemType;

// The first draws of each kind are the same whatever the random source says.
TEST(BoxContentsTest, FirstDrawsFollowTheirFixedOrder) {
    // Indexed by kind, then by draw: kind 2 must give normal, rare, epic for draws 0, 1, 2. It
    // needs a row for each of the kKinds kinds, since the lookup below is unchecked.
    const std::vector<std::vector<ItemType>> fixed{
        {normal}, {normal, rare}, {normal, rare, epic}, {normal, rare, epic, legend}};
    for (int kind = 0; kind < BoxContents::kKinds; ++kind) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            Random random(seed);
            const auto& order = fixed[static_cast<size_t>(kind)];
            for (size_t i = 0; i < order.size(); ++i)
                EXPECT_EQ(BoxContents::Of(kind)->Draw(static_cast<int>(i), random).type, order[i])
                    << "kind " << kind << " draw " << i << " seed " << seed;
        }
    }
}

// Per kind, the share of each outcome among the random draws, from the game's design.
struct Odds {
    int kind;
    std::map<ItemType, double> shares;
};

TEST(BoxContentsTest, RandomDrawsKeepTheOddsOfTheirKind) {
    const std::vector<Odds> table{
        {0, {{normal, .25}, {rare, .15}, {item, .30}, {cash, .10}, {star, .10}, {dia, .10}}},
        {1,
         {{normal, .20}, {rare, .17}, {epic, .03}, {item, .30}, {cash, .10}, {star, .10},
          {dia, .10}}},
        {2,
         {{normal, .20}, {rare, .17}, {epic, .028}, {legend, .002}, {item, .30}, {cash, .10},
          {star, .10}, {dia, .10}}},
        {3,
         {{normal, .20}, {rare, .17}, {epic, .028}, {legend, .002}, {item, .30}, {cash, .10},
          {star, .10}, {dia, .10}}},
    };
    constexpr int kDraws = 200'000;
    for (const Odds& odds : table) {
        Random random(static_cast<std::uint64_t>(17 + odds.kind));
        std::map<ItemType, int> seen;
        // Past every fixed draw.
        for (int i = 0; i < kDraws; ++i) ++seen[BoxContents::Of(odds.kind)->Draw(8, random).type];
        // Walks the enum by number, so an outcome numbered above legend would go unchecked.
        for (int t = 0; t <= static_cast<int>(legend); ++t) {
            const auto type = static_cast<ItemType>(t);
            const double expected = odds.shares.contains(type) ? odds.shares.at(type) : 0;
            EXPECT_NEAR(seen[type] / double{kDraws}, expected, 0.006)
                << "kind " << odds.kind << " outcome " << t;
            // The tolerance above is wider than the .002 of a legend, so the count alone would
            // pass with no legend drawn.
            EXPECT_FLOAT_EQ(BoxContents::Of(odds.kind)->Share(type), static_cast<float>(expected));
            // Within the tolerance, nearly 1,200 stray draws in 200,000 would pass, so an outcome
            // the kind lacks must be counted as exactly zero.
            if (expected == 0) {
                EXPECT_EQ(seen[type], 0) << "kind " << odds.kind << " outcome " << t;
            }
        }
    }
}

TEST(BoxContentsTest, BossBoxesOpenAsTheirKindsAtTheirOdds) {
    struct Case {
        int boxid;
        std::map<int, double> shares;
    };
    const std::vector<Case> cases{
        {0, {{0, 1}}}, {1, {{1, 1}}}, {2, {{2, 1}}}, {3, {{3, 1}}},
        {4, {{0, .85}, {1, .15}}}, {5, {{1, .5}, {2, .4}, {3, .1}}}};
    constexpr int kBoxes = 100'000;
    for (const Case& c : cases) {
        Random random(99);
        std::map<int, int> seen;
        for (int i = 0; i < kBoxes; ++i) ++seen[BoxContents::ContentKind(c.boxid, random)];
        for (const auto& [kind, count] : seen)
            EXPECT_TRUE(c.shares.contains(kind)) << "box " << c.boxid << " opened as " << kind;
        for (const auto& [kind, share] : c.shares)
            EXPECT_NEAR(seen[kind] / double{kBoxes}, share, 0.006) << "box " << c.boxid;
    }
}

}  // namespace
}  // namespace ww
