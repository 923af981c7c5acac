/*
 * Checks LruCache, a map whose entries each carry a cost: Insert drops the least recently used
 * entries when the total passes the budget, and Find makes an entry the freshest.
 */
#include "app/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ww::sdl {
namespace {

// The is_transparent mark allows lookup by string_view without building a string; both kinds of
// key hash through the same view, so they agree.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Cache = LruCache<std::string, int, StringHash>;

TEST(LruCache, DropsWhatWasUsedLongestAgoOnceOverBudget) {
    Cache cache(30);
    cache.Insert("a", 1, 10);
    cache.Insert("b", 2, 10);
    cache.Insert("c", 3, 10);
    ASSERT_NE(cache.Find(std::string_view("a")), nullptr);  // a is now the freshest
    // The total would reach 40 of 30, and with a refreshed, b is the oldest and goes.
    cache.Insert("d", 4, 10);
    EXPECT_EQ(cache.Find(std::string_view("b")), nullptr);
    EXPECT_EQ(*cache.Find(std::string_view("a")), 1);
    EXPECT_EQ(*cache.Find(std::string_view("c")), 3);
    EXPECT_EQ(*cache.Find(std::string_view("d")), 4);
    EXPECT_EQ(cache.Cost(), 30u);
}

TEST(LruCache, ReplacingAKeyKeepsOneEntryAtTheNewCost) {
    Cache cache(100);
    cache.Insert("a", 1, 10);
    // The old cost of 10 is taken off first, giving 25 and not 35.
    cache.Insert("a", 2, 25);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Cost(), 25u);
    EXPECT_EQ(*cache.Find(std::string_view("a")), 2);
}

TEST(LruCache, AnEntryLargerThanTheBudgetStillStaysAlone) {
    Cache cache(10);
    cache.Insert("small", 1, 5);
    // Dropping the small entry still leaves 50 against 10, but the newest is kept.
    cache.Insert("huge", 2, 50);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(*cache.Find(std::string_view("huge")), 2);
}

TEST(LruCache, EraseFreesItsCost) {
    Cache cache(100);
    cache.Insert("a", 1, 40);
    cache.Erase(std::string_view("a"));
    // Erasing an unknown key changes nothing, the cost included.
    cache.Erase(std::string_view("never there"));
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Cost(), 0u);
}

}  // namespace
}  // namespace ww::sdl
