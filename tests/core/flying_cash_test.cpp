#include "core/flying_cash.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(FlyingCash, EachSumIsPaidOnceWhetherItLandsOrIsTakenFirst) {
    FlyingCash cash;
    const unsigned first = cash.Send(5);
    const unsigned second = cash.Send(7);
    const unsigned third = cash.Send(9);
    EXPECT_NE(first, second);
    EXPECT_TRUE(cash.Land(second));
    EXPECT_FALSE(cash.Land(second));  // an effect cannot pay twice
    EXPECT_EQ(cash.TakeAll(), (std::vector<int>{5, 9}));  // in the order sent
    EXPECT_FALSE(cash.Land(first));  // paid on leaving: its effect lands on nothing
    EXPECT_FALSE(cash.Land(third));
    EXPECT_TRUE(cash.TakeAll().empty());
}

}  // namespace
}  // namespace ww
