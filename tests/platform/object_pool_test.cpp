/*
 * Tests pools that lend out copies of named node templates and take them back for reuse.
 * Registering stores only a factory; the first Spawn builds the pool with a hidden container, and
 * later spawns use idle copies before making new ones. Despawn hides a copy and returns it to its
 * container from wherever it was moved. Copies in use belong to the node tree, so the game may
 * destroy or take them, and the pools must then stop counting them.
 */
#include "platform/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/node.h"

namespace ww {
namespace {

class ObjectPoolsTest : public ::testing::Test {
protected:
    // A template that makes plain nodes named after it and counts them.
    void Register(const std::string& name, PoolSettings settings = {}) {
        // The name is captured by value because the factory runs long after Register has returned,
        // when the argument may be gone.
        pools.RegisterTemplate(
            name, [this, name] { ++made; return std::make_unique<Node>(name); }, settings);
    }

    // The order of these members matters: pools needs poolsNode, which lives in scene. Destruction
    // runs in reverse, so the pools close while the tree still exists.
    Node scene{"scene"};
    Node& poolsNode = scene.Add<Node>("Pools");
    Node& canvasLayer = scene.Add<Node>("canvas");
    ObjectPools pools{poolsNode};
    int made = 0;
};

TEST_F(ObjectPoolsTest, FirstRequestMakesThePoolAndLaterOnesReuseReturnedCopies) {
    Register("Bullet", {.preload = 2});
    EXPECT_TRUE(poolsNode.Children().empty());
    EXPECT_EQ(made, 0);

    Node* first = pools.Spawn("Bullet");
    ASSERT_NE(first, nullptr);
    const Node* container = poolsNode.Find("Bullet");
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->Shown());
    // Without a parent argument the copy stays in the hidden container. Its own flag is on, but it
    // is not visible in the hierarchy until it is moved.
    EXPECT_EQ(first->Parent(), container);
    EXPECT_TRUE(first->Shown());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pools.InUse("Bullet"), 1);
    EXPECT_EQ(pools.Available("Bullet"), 1);
    EXPECT_EQ(pools.TemplateOf(first), "Bullet");

    first->localScale = {3, 3};
    EXPECT_TRUE(pools.Despawn(first));
    EXPECT_FALSE(first->Shown());
    EXPECT_EQ(pools.Available("Bullet"), 2);
    EXPECT_EQ(pools.Spawn("Bullet"), first);
    EXPECT_EQ(first->localScale, (Vec2{3, 3}));  // callers reset what they need
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolsTest, PoolsGrowWhenEmptyUpToTheirMax) {
    struct Case {
        PoolSettings settings;
        int spawns;
        int made;
        int refused;
    };
    // With grow 3, the first spawn makes three copies and the fourth makes three more, so four
    // spawns cost six. A max of 0 means no limit. With grow 2 and max 3 the pool makes two, then
    // one, and refuses the last two of five. Max also cuts a preload of 5 down to 3.
    const Case cases[] = {
        {{.preload = 0, .grow = 1, .max = 0}, 3, 3, 0},
        {{.preload = 0, .grow = 3, .max = 0}, 4, 6, 0},
        {{.preload = 2, .grow = 1, .max = 0}, 3, 3, 0},
        {{.preload = 0, .grow = 0, .max = 0}, 2, 2, 0},  // growing by nothing grows by one
        {{.preload = 0, .grow = 2, .max = 3}, 5, 3, 2},
        {{.preload = 5, .grow = 1, .max = 3}, 4, 3, 1},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the row number, so each row gets a pool of
        // its own, Enemy0 to Enemy5.
        const std::string name = "Enemy" + std::to_string(&c - cases);
        Register(name, c.settings);
        made = 0;
        int refused = 0;
        for (int i = 0; i < c.spawns; ++i) refused += pools.Spawn(name) == nullptr;
        EXPECT_EQ(made, c.made) << name;
        EXPECT_EQ(refused, c.refused) << name;
        EXPECT_EQ(pools.InUse(name), c.spawns - c.refused) << name;
        EXPECT_EQ(pools.Available(name), c.made - (c.spawns - c.refused)) << name;
    }
}

TEST_F(ObjectPoolsTest, DespawnFindsACopyWhereverTheGameMovedIt) {
    Register("DamageLabel");
    Node* label = pools.Spawn("DamageLabel", &canvasLayer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), &canvasLayer);
    EXPECT_TRUE(label->ShownInHierarchy());

    Node& panel = canvasLayer.Add<Node>("panel");
    // This second move happens behind the pools' back, so Despawn must go by the node's current
    // parent and not by the one given to Spawn.
    label->SetParent(panel);
    EXPECT_TRUE(pools.Despawn(label));
    EXPECT_EQ(label->Parent(), poolsNode.Find("DamageLabel"));
    EXPECT_FALSE(label->Shown());
    EXPECT_TRUE(panel.Children().empty());
}

TEST_F(ObjectPoolsTest, DespawnIgnoresNullForeignNodesAndCopiesAlreadyBack) {
    Register("Bullet");
    EXPECT_FALSE(pools.Despawn(nullptr));

    // Shares the template's name, so copies must be recognised by their origin and not by what
    // they are called.
    Node& foreign = canvasLayer.Add<Node>("Bullet");
    EXPECT_FALSE(pools.Despawn(&foreign));
    EXPECT_TRUE(foreign.Shown());
    EXPECT_EQ(foreign.Parent(), &canvasLayer);
    EXPECT_EQ(pools.TemplateOf(&foreign), "");

    Node* copy = pools.Spawn("Bullet", &canvasLayer);
    EXPECT_TRUE(pools.Despawn(copy));
    // A repeated return reports success but must not list the copy as idle twice, or two later
    // spawns would share one node.
    EXPECT_TRUE(pools.Despawn(copy));
    EXPECT_EQ(pools.Available("Bullet"), 1);
    EXPECT_EQ(pools.Spawn("Bullet"), copy);
    EXPECT_NE(pools.Spawn("Bullet"), copy);  // handed out once, not twice
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolsTest, UnknownNamesAndEmptyFactoriesSpawnNothing) {
    EXPECT_FALSE(pools.HasTemplate("Ghost"));
    EXPECT_EQ(pools.Spawn("Ghost"), nullptr);
    EXPECT_EQ(pools.InUse("Ghost"), 0);
    EXPECT_EQ(pools.Available("Ghost"), 0);

    // A registered template is no promise of a copy: callers of Spawn must handle null here too,
    // as with an unknown name or a full pool.
    pools.RegisterTemplate("Broken", [] { return std::unique_ptr<Node>(); });
    EXPECT_TRUE(pools.HasTemplate("Broken"));
    EXPECT_EQ(pools.Spawn("Broken"), nullptr);
}

TEST_F(ObjectPoolsTest, CopiesDestroyedOrTakenByTheGameLeaveTheirPool) {
    Register("Enemy", {.max = 2});
    Node& wave = canvasLayer.Add<Node>("wave");
    pools.Spawn("Enemy", &wave);
    Node* kept = pools.Spawn("Enemy", &canvasLayer);
    EXPECT_EQ(pools.Spawn("Enemy"), nullptr);

    wave.Detach();  // destroys the first copy
    EXPECT_EQ(pools.InUse("Enemy"), 1);
    // taken keeps the node alive, so kept still points to a valid node. Once it is out of the tree
    // it belongs to the game, and Despawn refuses it and leaves it shown.
    std::unique_ptr<Node> taken = kept->Detach();
    EXPECT_FALSE(pools.Despawn(kept));
    EXPECT_TRUE(kept->Shown());
    EXPECT_EQ(pools.InUse("Enemy"), 0);

    EXPECT_NE(pools.Spawn("Enemy"), nullptr);
    EXPECT_NE(pools.Spawn("Enemy"), nullptr);
    // Both lost copies freed their places under the max of 2, so two new ones could be made: 2 + 2
    // = 4.
    EXPECT_EQ(made, 4);
}

TEST_F(ObjectPoolsTest, PoolsOutlivedByTheirParentDoNothing) {
    auto parent = std::make_unique<Node>("Pools");
    ObjectPools orphaned(*parent);
    orphaned.RegisterTemplate("Bullet", [] { return std::make_unique<Node>("Bullet"); });
    Node* copy = orphaned.Spawn("Bullet", &canvasLayer);
    ASSERT_NE(copy, nullptr);

    // Destroys the Pools node with its containers while the pools object lives on. The lent copy
    // survives because canvasLayer owns it, but it has no container to go back to, so it is left
    // untouched.
    parent.reset();
    EXPECT_EQ(orphaned.Spawn("Bullet"), nullptr);
    EXPECT_FALSE(orphaned.Despawn(copy));
    EXPECT_EQ(copy->Parent(), &canvasLayer);
    EXPECT_TRUE(copy->Shown());
}

TEST_F(ObjectPoolsTest, ClosingThePoolsTakesTheirContainersButNotCopiesInUse) {
    Node* copy = nullptr;
    {
        ObjectPools closing(poolsNode);
        closing.RegisterTemplate("Cat", [] { return std::make_unique<Node>("Cat"); },
                                 {.preload = 3});
        // Three copies are made: this one moves to the canvas, and the two idle ones stay in the
        // container that goes when the pools close.
        copy = closing.Spawn("Cat", &canvasLayer);
        EXPECT_EQ(poolsNode.Children().size(), 1u);
    }
    EXPECT_TRUE(poolsNode.Children().empty());
    EXPECT_EQ(copy->Parent(), &canvasLayer);
}

}  // namespace
}  // namespace ww
