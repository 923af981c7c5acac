#include "platform/stay_ref.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/object_pool.h"

namespace ww {
namespace {

TEST(StayRef, HoldsANodeOnlyForTheStayItWasTakenIn) {
    Node root("root");
    Node& unit = root.Add<Node>("unit");
    const StayRef<Node> held(&unit);
    EXPECT_EQ(held.Get(), &unit);
    EXPECT_TRUE(held.Holds(&unit));
    unit.SetShown(false);
    EXPECT_EQ(held.Get(), nullptr);
    // Shown again, it is in another stay: the old hold stays empty, a new one holds it.
    unit.SetShown(true);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_FALSE(held.Holds(&unit));
    EXPECT_EQ(StayRef<Node>(&unit).Get(), &unit);
    // A parent hidden and shown ends the stay as well.
    const StayRef<Node> again(&unit);
    root.SetShown(false);
    root.SetShown(true);
    EXPECT_EQ(again.Get(), nullptr);
}

TEST(StayRef, NullHiddenAndDestroyedNodesAreNeverHeld) {
    Node root("root");
    EXPECT_EQ(StayRef<Node>().Get(), nullptr);
    EXPECT_EQ(StayRef<Node>(nullptr).Get(), nullptr);
    Node& resting = root.Add<Node>("resting");
    resting.SetShown(false);
    const StayRef<Node> early(&resting);
    resting.SetShown(true);
    EXPECT_EQ(early.Get(), nullptr);
    const StayRef<Node> held(&resting);
    std::unique_ptr<Node> gone = resting.Detach();
    EXPECT_EQ(held.Get(), &resting);  // detached but alive and shown: still the same stay
    gone.reset();
    EXPECT_EQ(held.Get(), nullptr);
}

TEST(StayRef, APooledCopyTakenAgainIsAnotherStay) {
    Node root("root");
    ObjectPools pools(root);
    pools.RegisterTemplate("unit", [] { return std::make_unique<Node>("unit"); });
    Node* first = pools.Spawn("unit", &root);
    ASSERT_NE(first, nullptr);
    const StayRef<Node> held(first);
    pools.Despawn(first);
    Node* second = pools.Spawn("unit", &root);
    ASSERT_EQ(second, first);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(StayRef<Node>(second).Get(), second);
}

}  // namespace
}  // namespace ww
