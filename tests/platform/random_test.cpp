#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace ww {
namespace {

// Pearson's statistic of observed counts against an even spread.
double ChiSquare(const std::vector<int>& counts, int draws) {
    const double expected = static_cast<double>(draws) / counts.size();
    double sum = 0;
    for (int count : counts) sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(Random, SeedFortyTwoGivesThePinnedSequence) {
    // Pinned so that a change of engine or mapping, or a platform that differs, shows up.
    Random random(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 99));
    EXPECT_EQ(ints, (std::vector<int>{6, 24, 50, 62, 81, 28, 36, 44}));
    EXPECT_EQ(random.Value(), 4594844 * 0x1p-24f);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), -0x1.c1736p-3f);
}

TEST(Random, SameSeedSameSequenceAndReseedingRestarts) {
    Random a(7), b(7), c(8);
    std::vector<int> first, second, other;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.Range(INT_MIN, INT_MAX));
        second.push_back(b.Range(INT_MIN, INT_MAX));
        other.push_back(c.Range(INT_MIN, INT_MAX));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    a.Seed(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(INT_MIN, INT_MAX), first[i]) << i;
}

TEST(Random, FreshSeedsDifferFromCallToCall) {
    const std::uint64_t seeds[] = {Random::FreshSeed(), Random::FreshSeed(), Random::FreshSeed()};
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(seeds[1], seeds[2]);
    EXPECT_NE(seeds[0], seeds[2]);
}

TEST(Random, IntegersStayInsideTheirBoundsAndReachBothEnds) {
    struct Case {
        int min;
        int max;
    };
    const Case kCases[] = {{0, 1}, {1, 6}, {-3, 3}, {-10, -7}, {INT_MAX - 2, INT_MAX},
                           {INT_MIN, INT_MIN + 2}, {5, 1}};
    Random random(1);
    for (const Case& c : kCases) {
        const int low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, low) << c.min << ".." << c.max;
            ASSERT_LE(value, high) << c.min << ".." << c.max;
            sawLow = sawLow || value == low;
            sawHigh = sawHigh || value == high;
        }
        EXPECT_TRUE(sawLow && sawHigh) << c.min << ".." << c.max;
    }
}

TEST(Random, FloatsStayInsideTheirBounds) {
    Random random(2);
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        const float ranged = random.Range(-300.0f, 300.0f);
        ASSERT_GE(ranged, -300.0f);
        ASSERT_LE(ranged, 300.0f);
        const float reversed = random.Range(2.0f, 1.0f);
        ASSERT_GT(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
    }
}

TEST(Random, DegenerateRangesGiveTheirOnlyValue) {
    Random random(3);
    for (int value : {0, -5, INT_MIN, INT_MAX}) EXPECT_EQ(random.Range(value, value), value);
    for (float value : {0.0f, -2.5f, 1e30f}) EXPECT_EQ(random.Range(value, value), value);
}

TEST(Random, DrawsSpreadEvenly) {
    // With a fixed seed the statistic is fixed too; the bounds sit far in the tail (about one
    // chance in 10^5 for a fair source) so they only catch a plainly lopsided mapping.
    constexpr int kDraws = 200000;
    Random random(4);
    std::vector<int> faces(10), buckets(20), wide(16);
    for (int i = 0; i < kDraws; ++i) {
        ++faces[random.Range(1, 10) - 1];
        ++buckets[static_cast<int>(random.Value() * 20)];
        // The full int range: its top bits must be as even as its low ones.
        ++wide[static_cast<unsigned>(random.Range(INT_MIN, INT_MAX)) >> 28];
    }
    EXPECT_LT(ChiSquare(faces, kDraws), 40.0);  // 9 degrees of freedom
    EXPECT_LT(ChiSquare(buckets, kDraws), 56.0);  // 19
    EXPECT_LT(ChiSquare(wide, kDraws), 50.0);    // 15
}

}  // namespace
}  // namespace ww
