/*
 * Tests the node tree: child order and lookup, composed transforms, reparenting, visibility and
 * lifetime. Parents own their children, so Detach hands out a unique_ptr and destroying a root
 * destroys what is below it. Shown is a node's own flag, while ShownInHierarchy also depends on
 * its ancestors; the hooks and attached behaviours follow the second. Moving a node can therefore
 * trigger them just as SetShown can.
 */
#include "platform/node.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ww {
namespace {

// Counts the visibility hooks it receives.
class Probe : public Node {
public:
    using Node::Node;
    int shownCalls = 0;
    int hiddenCalls = 0;

protected:
    void OnShown() override { ++shownCalls; }
    void OnHidden() override { ++hiddenCalls; }
};

TEST(Node, ChildrenKeepSiblingOrderAndFindByPath) {
    Node root("root");
    Node& a = root.Add<Node>("a");
    root.Add<Node>("b");
    Node& c = a.Add<Node>("c");
    // Find takes a path that starts below the node it is called on, while Path includes the root's
    // own name.
    EXPECT_EQ(root.Find("a/c"), &c);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    EXPECT_EQ(c.Path(), "root/a/c");

    a.SetAsLastSibling();
    EXPECT_EQ(root.Children()[0]->Name(), "b");
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetSiblingIndex(0);
    EXPECT_EQ(root.Children()[0].get(), &a);
}

TEST(Node, WorldTransformComposesParentPositionScaleAndRotation) {
    Node root;
    Node& parent = root.Add<Node>("p");
    parent.localPosition = {10, 0, 0};
    parent.localScale = {2, 2};
    parent.localRotationDeg = 90;
    Node& child = parent.Add<Node>("c");
    child.localPosition = {1, 0, 0};

    // Scale comes first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
    // by 90 degrees to (0, 2) and moves to (10, 2).
    const Vec3 world = child.WorldPosition();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_EQ(child.WorldScale(), (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(child.WorldRotationDeg(), 90);

    // The setter has to undo the parent's transform: (4, 6) less (10, 0) is (-6, 6), turned back
    // it is (6, 6), and halved it gives a local position of (3, 3).
    child.SetWorldPosition({4, 6, 0});
    const Vec3 back = child.WorldPosition();
    EXPECT_NEAR(back.x, 4, 1e-4);
    EXPECT_NEAR(back.y, 6, 1e-4);
}

TEST(Node, ReparentKeepsWorldPositionWhenAsked) {
    Node root;
    Node& left = root.Add<Node>("l");
    left.localPosition = {5, 5, 0};
    Node& right = root.Add<Node>("r");
    right.localPosition = {-3, 0, 0};
    Node& item = left.Add<Node>("item");

    item.SetParent(right, true);
    EXPECT_EQ(item.Parent(), &right);
    EXPECT_NEAR(item.WorldPosition().x, 5, 1e-5);
    // The world x of 5 is kept under a parent at -3, so the local x becomes 5 - (-3) = 8.
    EXPECT_NEAR(item.localPosition.x, 8, 1e-5);
    EXPECT_TRUE(left.Children().empty());
}

TEST(Node, VisibilityHooksFollowTheHierarchy) {
    Node root;
    Probe& parent = root.Add<Probe>("p");
    Probe& child = parent.Add<Probe>("c");
    Probe& hiddenChild = parent.Add<Probe>("h");
    hiddenChild.SetShown(false);
    EXPECT_EQ(hiddenChild.hiddenCalls, 1);

    parent.SetShown(false);
    EXPECT_FALSE(child.ShownInHierarchy());
    // The child's own flag survives the parent's hiding, which is what lets it reappear when the
    // parent is shown again.
    EXPECT_TRUE(child.Shown());
    EXPECT_EQ(child.hiddenCalls, 1);
    EXPECT_EQ(hiddenChild.hiddenCalls, 1);  // already invisible: no second hook

    parent.SetShown(true);
    EXPECT_EQ(child.shownCalls, 1);
    // Still hidden by its own flag, so showing the parent changes nothing for it.
    EXPECT_EQ(hiddenChild.shownCalls, 0);
    parent.SetShown(true);  // no change, no hook
    EXPECT_EQ(parent.shownCalls, 1);
}

// Records what its child's visibility is while its own hooks run.
class Watcher : public Node {
public:
    using Node::Node;
    // Must be set before the watcher's visibility changes, because both hooks dereference it.
    // Adding the watcher to a visible root runs no hook, so it can be filled in afterwards.
    const Node* child = nullptr;
    std::vector<bool> childSeen;

protected:
    void OnShown() override { childSeen.push_back(child->ShownInHierarchy()); }
    void OnHidden() override { childSeen.push_back(child->ShownInHierarchy()); }
};

TEST(Node, HooksSeeTheWholeSubtreeAlreadyChanged) {
    Node root;
    Node& hidden = root.Add<Node>("hidden");
    hidden.SetShown(false);
    Watcher& watcher = root.Add<Watcher>("w");
    watcher.child = &watcher.Add<Node>("c");

    watcher.SetShown(false);
    watcher.SetShown(true);
    // Hides the watcher without touching its own flag, since the new parent is hidden.
    watcher.SetParent(hidden);
    EXPECT_EQ(watcher.childSeen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(watcher.child->ShownInHierarchy());
    // The returned pointer now owns the subtree; dropping it would destroy the watcher that the
    // next lines read.
    std::unique_ptr<Node> loose = watcher.Detach();  // a root of its own, shown again
    EXPECT_EQ(watcher.childSeen, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(watcher.child->ShownInHierarchy());
}

TEST(Node, LifeTokenExpiresWithTheNode) {
    // A weak pointer does not keep the node alive. It lets code outside the tree ask whether the
    // node still exists.
    std::weak_ptr<const bool> token;
    {
        Node root;
        token = root.Add<Node>("x").LifeToken();
        EXPECT_FALSE(token.expired());
    }
    EXPECT_TRUE(token.expired());
}

TEST(Node, ContainsPointUsesTheRotatedRectangle) {
    Node root;
    Node& box = root.Add<Node>("box");
    box.localPosition = {100, 100, 0};
    box.size = {40, 10};
    // The rectangle is centred on its position: 40 by 10 covers x 80 to 120 and y 95 to 105. After
    // the 90 degree turn it covers x 95 to 105 and y 80 to 120.
    EXPECT_TRUE(box.ContainsPoint({119, 104}));
    EXPECT_FALSE(box.ContainsPoint({100, 110}));
    box.localRotationDeg = 90;
    EXPECT_TRUE(box.ContainsPoint({100, 118}));
    EXPECT_FALSE(box.ContainsPoint({118, 100}));
}

}  // namespace
}  // namespace ww

namespace ww {
namespace {

// Writes the hooks it hears into a shared log.
class LogBehaviour : public Behaviour {
public:
    explicit LogBehaviour(std::string& log) : log_(log) {}
    void OnShown(Node& node) override { log_ += "+" + node.Name(); }
    void OnHidden(Node& node) override { log_ += "-" + node.Name(); }

private:
    // Held by reference, so the log must outlive the node that owns the behaviour. The test below
    // declares its log before the root for that reason.
    std::string& log_;
};

TEST(NodeBehaviour, HearsVisibilityChangesOfItsNode) {
    std::string log;
    Node root("root");
    Node& parent = root.Add<Node>("p");
    Node& child = parent.Add<Node>("c");
    child.AddBehaviour<LogBehaviour>(log);
    EXPECT_EQ(log, "+c");  // added while visible
    parent.SetShown(false);
    parent.SetShown(true);
    child.SetShown(false);
    EXPECT_EQ(log, "+c-c+c-c");

    Node& hidden = root.Add<Node>("h");
    hidden.SetShown(false);
    hidden.AddBehaviour<LogBehaviour>(log);
    // Adding a behaviour to a hidden node reports nothing, neither shown nor hidden.
    EXPECT_EQ(log, "+c-c+c-c");
}

}  // namespace
}  // namespace ww
