/*
 * Exercises a 2D collision world against a small node tree, covering layer masks, point and circle
 * queries, and contact callbacks. The fixture holds a root node, a physics world and a list of
 * recorded contacts. Tests hang nodes under the root, attach colliders to them, then either query
 * directly or call Step and compare what the callbacks noted. Colliders follow their nodes, so
 * moving, hiding or destroying a node is enough to change the next result. Table tests clear the
 * root after each case, since leftover nodes would keep their colliders answering.
 */
#include "platform/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/node.h"

namespace ww {
namespace {

using Strings = std::vector<std::string>;

// Things the game does to a collider or its node, for tables of cases.
using Action = void (*)(Physics2D&, ColliderId, Node&);
// Parameters that a function does not need stay unnamed, so that the whole group shares the Action
// signature and can sit in case tables.
void Disable(Physics2D& physics, ColliderId id, Node&) { physics.SetEnabled(id, false); }
void Enable(Physics2D& physics, ColliderId id, Node&) { physics.SetEnabled(id, true); }
void RemoveCollider(Physics2D& physics, ColliderId id, Node&) { physics.Remove(id); }
void Hide(Physics2D&, ColliderId, Node& node) { node.SetShown(false); }
void Show(Physics2D&, ColliderId, Node& node) { node.SetShown(true); }
// Detaching destroys the node, so the reference must not be used after this call.
void Destroy(Physics2D&, ColliderId, Node& node) { node.Detach(); }

class Physics2DTest : public ::testing::Test {
protected:
    // The position is local to the parent, so it equals the world position only while the
    // ancestors add no transform of their own. The tree owns the node; the returned reference is
    // good until the node or an ancestor is detached, or Clear runs.
    Node& At(std::string name, Vec2 position, Node* parent = nullptr) {
        Node& node = (parent ? *parent : root).Add<Node>(std::move(name));
        node.localPosition = {position.x, position.y, 0};
        return node;
    }

    // Ends one case of a table: every node goes, and with it the case's colliders.
    void Clear() {
        while (!root.Children().empty()) root.Children().back()->Detach();
    }

    // Keeps the order of the hits, so comparing with a list checks the query's order as well as
    // its content. It reads through each hit's node, so call it while those nodes still exist.
    static Strings Names(const std::vector<const Collider*>& hits) {
        Strings names;
        for (const Collider* hit : hits) names.push_back(hit->node->Name());
        return names;
    }

    // Records every contact as "a+b".
    void Watch(std::string tagA, std::string tagB) {
        // The callback's first node is the one whose collider carries tagA, whatever order the
        // colliders were added in, so the recorded text has a fixed order.
        physics.OnContactBegin(std::move(tagA), std::move(tagB), [this](Node& a, Node& b) {
            contacts.push_back(a.Name() + "+" + b.Name());
        });
    }

    // Members are destroyed in reverse order, so the physics world goes before the root and its
    // nodes. The tests that use a local world meet the opposite order, because they call Clear
    // while that world is still alive.
    Node root{"root"};
    Physics2D physics;
    Strings contacts;
};

TEST(LayerMask, LayerOwnsBitNumberModThirtyTwo) {
    // Layer numbers wrap into 0 to 31: 37 - 32 = 5 gives bit 1 << 5 = 32, and -1 wraps up to 31,
    // the top bit.
    const std::pair<int, std::uint32_t> cases[] = {
        {0, 1u}, {5, 32u}, {31, 0x80000000u}, {32, 1u}, {37, 32u}, {-1, 0x80000000u}};
    for (const auto& [layer, bit] : cases) {
        EXPECT_EQ(LayerMask::BitOf(layer), bit) << layer;
        EXPECT_TRUE(LayerMask::All().Has(layer)) << layer;
    }
    const LayerMask both = LayerMask::Of(3) | LayerMask::Of(8);
    EXPECT_TRUE(both.Has(8));
    // 40 wraps to 8, which is in the mask, whereas 4 below is not.
    EXPECT_TRUE(both.Has(40));
    EXPECT_FALSE(both.Has(4));
}

TEST_F(Physics2DTest, LayersAreNamedWithinZeroToThirtyOne) {
    EXPECT_TRUE(physics.NameLayer(8, "Cat"));
    // Naming does not wrap as masks do: 32 is refused instead of renaming layer 0, and the refused
    // name stays unknown to LayerNamed.
    EXPECT_FALSE(physics.NameLayer(32, "Beyond"));
    EXPECT_FALSE(physics.NameLayer(-1, "Below"));
    EXPECT_EQ(physics.LayerNamed("Cat"), 8);
    EXPECT_EQ(physics.LayerNamed("Beyond"), std::nullopt);
    EXPECT_EQ(physics.LayerNamed(""), std::nullopt);  // unnamed layers are not all called ""
    EXPECT_EQ(physics.MaskOf("Cat"), LayerMask::Of(8));
    // An unknown name gives an empty mask, which matches nothing. It must not turn into "no
    // filter", or a misspelt layer would hit everything.
    EXPECT_EQ(physics.MaskOf("Dog").bits, 0u);
}

TEST_F(Physics2DTest, PointHitsComeInAddOrderAndFilterByLayer) {
    physics.NameLayer(8, "Cat");
    // Both circles reach the origin, as their centres are 0.2 away and their radius is 0.5. They
    // are added as catB, slot, catA, so neither sorting by name nor grouping by layer would give
    // the expected order.
    Node& catB = At("catB", {0.2f, 0});
    Node& slot = At("slot", {0, 0});
    Node& catA = At("catA", {-0.2f, 0});
    physics.AddCircle(catB, 0.5f, "Cat", 8);
    physics.AddBox(slot, {2, 2}, "CatSlot", 3);
    physics.AddCircle(catA, 0.5f, "Cat", 8);

    EXPECT_EQ(Names(physics.OverlapPoint({0, 0})), (Strings{"catB", "slot", "catA"}));
    EXPECT_EQ(Names(physics.OverlapPoint({0, 0}, physics.MaskOf("Cat"))),
              (Strings{"catB", "catA"}));
    // With two layers in the mask, slot must still come between the cats: results are merged back
    // into add order, not listed layer by layer.
    EXPECT_EQ(Names(physics.OverlapPoint({0, 0}, LayerMask::Of(3) | LayerMask::Of(8))),
              (Strings{"catB", "slot", "catA"}));
    EXPECT_EQ(Names(physics.OverlapPoint({0.9f, 0.9f})), (Strings{"slot"}));
    EXPECT_TRUE(physics.OverlapPoint({0, 0}, physics.MaskOf("Nobody")).empty());
    EXPECT_TRUE(physics.OverlapPoint({3, 0}).empty());

    // The vector is a temporary, but its pointers refer to colliders held by the physics world, so
    // hit stays usable afterwards.
    const Collider* hit = physics.OverlapPoint({0.9f, 0.9f}).at(0);
    EXPECT_EQ(hit->tag, "CatSlot");
    EXPECT_EQ(hit->layer, 3);
    EXPECT_EQ(hit->node, &slot);
}

// One collider under a parent and a node, probed with one point. The radius counts when box is
// false and the size, given as full width and height, when it is true. The offset is in the node's
// own space, the point in world space.
struct PlacementCase {
    const char* what;
    Transform2D parent;
    Transform2D node;  // the collider's node, under the parent
    bool box;
    float radius;
    Vec2 size;
    Vec2 offset;
    Vec2 point;
    bool hit;
};

TEST_F(Physics2DTest, ShapesFollowTheirNodesWorldTransform) {
    const Transform2D none;
    // A turn of 90 degrees is counter-clockwise: it carries (1, 0) to (0, 1), which is where the
    // turned cases look for their shapes.
    const Transform2D turned{{}, {1, 1}, 90};
    // A circle stays a circle under uneven scale and takes the larger absolute factor: scale (0.5,
    // -2) makes radius 1 into 2, so x = 1.9 hits. Offsets scale too: offset 1 and radius 0.5 under
    // scale 2 put the centre at 2 with radius 1, so 2.9 hits and 0.5 misses. Two quarter turns
    // make a half turn, which gives the 2x1 box its old width back.
    const PlacementCase cases[] = {
        {"circle edge counts", {{3, 0, 0}}, none, false, 1, {}, {}, {4, 0}, true},
        {"circle just outside", {{3, 0, 0}}, none, false, 1, {}, {}, {4.01f, 0}, false},
        {"larger scale sets radius", {{}, {0.5f, -2}}, none, false, 1, {}, {}, {1.9f, 0}, true},
        {"scaled offset", {{}, {2, 2}}, none, false, 0.5f, {}, {1, 0}, {2.9f, 0}, true},
        {"scaled offset, origin", {{}, {2, 2}}, none, false, 0.5f, {}, {1, 0}, {0.5f, 0}, false},
        {"turned parent carries node", turned, {{1, 0, 0}}, false, 0.2f, {}, {}, {0, 1}, true},
        {"turned parent, old spot", turned, {{1, 0, 0}}, false, 0.2f, {}, {}, {1, 0}, false},
        {"turned node turns offset", none, turned, false, 0.2f, {}, {1, 0}, {0, 1}, true},
        {"turned node, old spot", none, turned, false, 0.2f, {}, {1, 0}, {1, 0}, false},
        {"box inside", {{10, 0, 0}}, {{1, 0, 0}}, true, 0, {2, 1}, {}, {11.9f, 0.4f}, true},
        {"box above", {{10, 0, 0}}, {{1, 0, 0}}, true, 0, {2, 1}, {}, {11, 0.6f}, false},
        {"box turned upright", none, turned, true, 0, {2, 1}, {}, {0, 0.9f}, true},
        {"box turned, old width", none, turned, true, 0, {2, 1}, {}, {0.9f, 0}, false},
        {"box turned twice", turned, turned, true, 0, {2, 1}, {}, {0.9f, 0}, true},
        {"box mirrored by scale", {{}, {-2, 1}}, none, true, 0, {1, 1}, {}, {-0.9f, 0}, true},
    };
    for (const PlacementCase& c : cases) {
        Node& parent = At("parent", c.parent.position.XY());
        parent.localScale = c.parent.scale;
        parent.localRotationDeg = c.parent.rotationDeg;
        Node& node = At("node", c.node.position.XY(), &parent);
        node.localScale = c.node.scale;
        node.localRotationDeg = c.node.rotationDeg;
        c.box ? physics.AddBox(node, c.size, "T", 0, c.offset)
              : physics.AddCircle(node, c.radius, "T", 0, c.offset);
        EXPECT_EQ(physics.OverlapPoint(c.point).size(), c.hit ? 1u : 0u) << c.what;
        // Without this, shapes from earlier cases could cover the point and push the count past
        // the expected 0 or 1.
        Clear();
    }
}

// More parents than a query keeps frames for, taking turns, under shared grandparents.
TEST_F(Physics2DTest, CollidersUnderManyParentsLandWhereTheirNodesAre) {
    constexpr int kGroups = 12;
    Node& board = At("board", {0, 10});
    board.localScale = {2, 2};
    std::vector<Node*> slots;
    for (int g = 0; g < kGroups; ++g) {
        Node& row = At("row", {static_cast<float>(g), 0}, &board);
        slots.push_back(&At("slot" + std::to_string(g), {0, static_cast<float>(g % 3)}, &row));
    }
    // Neighbouring colliders have different parents, and the second round comes back to each
    // parent after eleven others, so a transform kept for one parent must not be used for another.
    for (int round = 0; round < 2; ++round)
        for (Node* slot : slots) physics.AddCircle(At(slot->Name(), {}, slot), 0.25f, "Cat", 8);

    for (int g = 0; g < kGroups; ++g) {
        // The board doubles everything below it and adds 10 to y. For g = 5 the row is at x = 5
        // and the slot at y = 5 % 3 = 2, so the centre is (10, 14).
        const Vec2 centre{2.0f * g, 10 + 2.0f * (g % 3)};
        const std::string name = "slot" + std::to_string(g);
        // The radius is 0.25 * 2 = 0.5 in the world and neighbouring slots are at least 2 apart,
        // so a centre meets just its own two circles, one from each round.
        EXPECT_EQ(Names(physics.OverlapPoint(centre)), (Strings{name, name}));
    }
    // The farthest centres are 11 away in x and 2 in y, well inside a radius of 20, so all 24
    // colliders are found.
    EXPECT_EQ(physics.OverlapCircle({11, 12}, 20).size(), 2u * kGroups);
}

TEST_F(Physics2DTest, CircleQueryReachesShapesItTouches) {
    Node& cat = At("cat", {0, 0});
    Node& near = At("near", {2.5f, 0});
    Node& far = At("far", {0, 4});
    Node& endPos = At("endPos", {3, 3});
    physics.AddCircle(cat, 0.5f, "Cat", 8);
    physics.AddCircle(near, 0.5f, "Enemy", 9);
    physics.AddCircle(far, 0.5f, "Enemy", 9);
    physics.AddBox(endPos, {2, 2}, "EndPos", 9);  // nearest corner at (2, 2)

    // Distances from the origin to the nearest edge: near 2.5 - 0.5 = 2, far 4 - 0.5 = 3.5, and
    // the box corner (2, 2) about 2.828. The list grows with the radius but stays in add order, so
    // far comes before endPos although it is reached later.
    const std::pair<float, Strings> cases[] = {
        {1.99f, {}},
        {2.0f, {"near"}},  // touching the enemy's edge counts
        {2.83f, {"near", "endPos"}},
        {3.5f, {"near", "far", "endPos"}},
    };
    for (const auto& [radius, expected] : cases)
        EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, radius, LayerMask::Of(9))), expected)
            << radius;
    // The cat lies right at the centre, so a negative radius has to be turned down and not squared
    // into a positive one.
    EXPECT_TRUE(physics.OverlapCircle({0, 0}, -1, LayerMask::Of(8)).empty());

    // This overload must replace the old content of out. If it appended, Names would dereference
    // the null pointers left at the front.
    std::vector<const Collider*> out{nullptr, nullptr, nullptr};
    physics.OverlapCircle({0, 0}, 0.1f, std::nullopt, out);
    EXPECT_EQ(Names(out), (Strings{"cat"}));
}

TEST_F(Physics2DTest, OnlyEnabledCollidersOfShownNodesTakePart) {
    Node& group = At("group", {0, 0});
    Node& cat = At("cat", {0, 0}, &group);
    const ColliderId id = physics.AddCircle(cat, 1, "Cat", 8);

    physics.SetEnabled(id, false);
    EXPECT_TRUE(physics.OverlapPoint({0, 0}).empty());
    // A disabled collider is skipped by queries but keeps its id and can still be found.
    EXPECT_FALSE(physics.Find(id)->enabled);
    physics.SetEnabled(id, true);
    EXPECT_EQ(physics.OverlapPoint({0, 0}).size(), 1u);

    // Hiding the group, not the cat itself, shows that a hidden ancestor is enough to take a
    // collider out.
    group.SetShown(false);
    EXPECT_TRUE(physics.OverlapPoint({0, 0}).empty());
    group.SetShown(true);
    EXPECT_EQ(physics.OverlapPoint({0, 0}).size(), 1u);

    group.Detach();  // destroys the cat with it
    // The id stops resolving as soon as the node is gone, before any Step has had a chance to tidy
    // up.
    EXPECT_EQ(physics.Find(id), nullptr);
    EXPECT_TRUE(physics.OverlapPoint({0, 0}).empty());
    EXPECT_TRUE(physics.OverlapPoint({0, 0}, LayerMask::Of(8)).empty());
    physics.Step();
    physics.SetEnabled(id, true);  // a dropped collider stays dropped
    EXPECT_TRUE(physics.OverlapPoint({0, 0}).empty());
    EXPECT_TRUE(physics.OverlapPoint({0, 0}, LayerMask::Of(8)).empty());
}

TEST_F(Physics2DTest, RemovedCollidersLeaveTheOthersInOrder) {
    const ColliderId a = physics.AddCircle(At("a", {}), 1, "T", 0);
    const ColliderId b = physics.AddCircle(At("b", {}), 1, "T", 0);
    physics.AddCircle(At("c", {}), 1, "T", 0);
    physics.Remove(b);
    // A second removal and a default id are both harmless, so callers need not track whether a
    // collider is still there.
    physics.Remove(b);
    physics.Remove(ColliderId{});
    EXPECT_EQ(physics.Find(b), nullptr);
    EXPECT_EQ(physics.Find(a)->node->Name(), "a");
    EXPECT_EQ(Names(physics.OverlapPoint({})), (Strings{"a", "c"}));
    // The newcomer goes to the end and not into the gap left by b, and the query by layer must
    // agree.
    physics.AddCircle(At("d", {}), 1, "T", 0);
    EXPECT_EQ(Names(physics.OverlapPoint({})), (Strings{"a", "c", "d"}));
    EXPECT_EQ(Names(physics.OverlapPoint({}, LayerMask::Of(0))), (Strings{"a", "c", "d"}));
}

TEST_F(Physics2DTest, ContactBeginsOnceWhileOverlappingAndAgainAfterSeparating) {
    Node& endPos = At("endPos", {0, 0});
    Node& enemy = At("enemy", {5, 0});
    physics.AddCircle(enemy, 0.5f, "Enemy", 9);  // added first: argument order follows the rule
    physics.AddBox(endPos, {1, 1}, "EndPos", 9);
    Watch("EndPos", "Enemy");

    physics.Step();
    EXPECT_TRUE(contacts.empty());
    // Writing the node's position is all it takes; the next Step picks it up. At x = 0.9 the
    // circle reaches to 0.4, inside the box edge at 0.5.
    enemy.localPosition = {0.9f, 0, 0};
    physics.Step();
    physics.Step();
    EXPECT_EQ(contacts, (Strings{"endPos+enemy"}));
    enemy.localPosition = {5, 0, 0};
    // This step sees the two apart and so ends the contact. Without it the pair would look like
    // one unbroken overlap and the last step would report nothing.
    physics.Step();
    enemy.localPosition = {0, 0, 0};
    physics.Step();
    EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(Physics2DTest, ContactBeginsAgainAfterTakingNoPart) {
    // Ways a pooled or switched-off collider drops out of a contact and comes back.
    struct Case {
        const char* what;
        Action leave;
        Action back;
        // When false, no step sees the collider switched off, yet the contact must still begin
        // anew. Comparing overlaps between steps would not be enough to notice that.
        bool stepWhileAway;
    };
    const Case cases[] = {
        {"disabled for a step", Disable, Enable, true},
        {"disabled between steps", Disable, Enable, false},
        {"hidden for a step", Hide, Show, true},
    };
    for (const Case& c : cases) {
        // A fresh world per case keeps rules and current contacts from carrying over.
        Physics2D world;
        int begins = 0;
        world.OnContactBegin("Bullet", "Enemy", [&begins](Node&, Node&) { ++begins; });
        Node& bullet = At("bullet", {0, 0});
        Node& enemy = At("enemy", {0.1f, 0});
        world.AddCircle(bullet, 0.2f, "Bullet", 10);
        const ColliderId enemyId = world.AddCircle(enemy, 0.5f, "Enemy", 9);
        world.Step();
        c.leave(world, enemyId, enemy);
        if (c.stepWhileAway) world.Step();
        c.back(world, enemyId, enemy);
        world.Step();
        // One begin comes from the first step and one from the step after the return.
        EXPECT_EQ(begins, 2) << c.what;
        Clear();
    }
}

// A restarted game scene registers its rules again; only the newest one answers.
TEST_F(Physics2DTest, RegisteringAPairAgainReplacesItsRule) {
    int oldCalls = 0;
    int newCalls = 0;
    physics.OnContactBegin("Bullet", "Enemy", [&oldCalls](Node&, Node&) { ++oldCalls; });
    physics.OnContactBegin("Bullet", "Enemy", [&newCalls](Node&, Node&) { ++newCalls; });
    physics.AddCircle(At("bullet", {}), 0.2f, "Bullet", 10);
    physics.AddCircle(At("enemy", {0.1f, 0}), 0.5f, "Enemy", 9);
    physics.Step();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(Physics2DTest, SameTagPairsBeginOnceAndNeverWithThemselves) {
    // Three circles on the same spot give three pairs. Each is reported once with the earlier
    // collider first, so there is no e2+e1 and no e1+e1.
    for (const char* name : {"e1", "e2", "e3"}) physics.AddCircle(At(name, {}), 1, "Enemy", 9);
    Watch("Enemy", "Enemy");
    physics.Step();
    EXPECT_EQ(contacts, (Strings{"e1+e2", "e1+e3", "e2+e3"}));
}

TEST_F(Physics2DTest, ContactsTestEveryPairOfShapes) {
    // Touching counts, as 1 + 1 = 2 for the circles. The corner rows catch tests that are too
    // coarse: a circle at (1.75, 1.75) is 0.75 * 1.414 = 1.06 from the corner (1, 1), so it
    // misses. The box turned by 45 degrees has its face 1 from its centre along the diagonal; the
    // corner is 1.84 away from (2.3, 2.3) but 0.85 from (1.6, 1.6). Upright bounds would overlap
    // in both cases.
    struct Case {
        const char* what;
        bool boxA;
        Vec2 atB;
        float rotationDegB;
        bool boxB;
        bool begins;
    };
    // A: unit-radius circle or 2x2 box at the origin; B: unit-radius circle or 2x2 box.
    const Case cases[] = {
        {"circles touching", false, {2, 0}, 0, false, true},
        {"circles apart", false, {2.01f, 0}, 0, false, false},
        {"circle off a box corner", true, {1.75f, 1.75f}, 0, false, false},
        {"circle over a box edge", true, {1.9f, 0.5f}, 0, false, true},
        {"boxes overlapping", true, {1.9f, 1.9f}, 0, true, true},
        {"turned box off a corner", true, {2.3f, 2.3f}, 45, true, false},
        {"turned box over a corner", true, {1.6f, 1.6f}, 45, true, true},
    };
    for (const Case& c : cases) {
        Physics2D world;
        int begins = 0;
        world.OnContactBegin("A", "B", [&begins](Node&, Node&) { ++begins; });
        Node& a = At("a", {});
        Node& b = At("b", c.atB);
        b.localRotationDeg = c.rotationDegB;
        c.boxA ? world.AddBox(a, {2, 2}, "A", 0) : world.AddCircle(a, 1, "A", 0);
        c.boxB ? world.AddBox(b, {2, 2}, "B", 0) : world.AddCircle(b, 1, "B", 0);
        world.Step();
        EXPECT_EQ(begins, c.begins ? 1 : 0) << c.what;
        Clear();
    }
}

TEST_F(Physics2DTest, CallbacksMayRemoveHideOrDestroyWhatTheyHit) {
    struct Case {
        const char* what;
        Action onHit;  // done to the bullet
    };
    const Case cases[] = {
        {"destroys the bullet", Destroy},
        {"hides the bullet", Hide},
        {"removes its collider", RemoveCollider},
        {"disables its collider", Disable},
    };
    for (const Case& c : cases) {
        Physics2D world;
        Node& bullet = At("bullet", {});
        const ColliderId bulletId = world.AddCircle(bullet, 0.2f, "Bullet", 10);
        Strings hits;
        world.OnContactBegin("Bullet", "Enemy", [&](Node& b, Node& enemy) {
            // The name is taken before the action runs, because Destroy ends the life of b.
            hits.push_back(enemy.Name());
            c.onHit(world, bulletId, b);
        });
        // Both enemies are under the bullet: only the first one is hit.
        world.AddCircle(At("first", {0.1f, 0}), 0.5f, "Enemy", 9);
        world.AddCircle(At("second", {-0.1f, 0}), 0.5f, "Enemy", 9);
        // The first hit puts the bullet out of play in the middle of this step, so its overlap
        // with second has to be dropped even if it was already found. The step after it checks
        // that nothing was merely postponed.
        world.Step();
        world.Step();
        EXPECT_EQ(hits, (Strings{"first"})) << c.what;
        Clear();
    }
}

TEST_F(Physics2DTest, ColliderAddedByACallbackJoinsFromTheNextStep) {
    Node& bullet = At("bullet", {});
    Node& enemy = At("enemy", {});
    physics.AddCircle(bullet, 0.2f, "Bullet", 10);
    physics.AddCircle(enemy, 0.5f, "Enemy", 9);
    Watch("Splash", "Enemy");
    physics.OnContactBegin("Bullet", "Enemy", [this](Node&, Node&) {
        // The splash covers the enemy from the moment it is created, yet the running step must
        // leave it out. The bullet stays in contact during the second step, so this callback does
        // not run again and there is just one splash.
        physics.AddCircle(At("splash", {}), 1, "Splash", 11);
    });
    physics.Step();
    EXPECT_TRUE(contacts.empty());
    physics.Step();
    EXPECT_EQ(contacts, (Strings{"splash+enemy"}));
}

}  // namespace
}  // namespace ww
