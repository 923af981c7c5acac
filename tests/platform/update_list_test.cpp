// The per-frame update list: order, node visibility and lifetime, changes made while it runs.
#include "platform/update_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ww {
namespace {

TEST(UpdateList, RunsStepsInRegistrationOrderUntilRemoved) {
    UpdateList list;
    std::vector<int> log;
    // Only the address matters: it is the key by which RemoveAll finds both steps added with it.
    int owner = 0;
    list.Add(nullptr, [&] { log.push_back(1); });
    const UpdateId second = list.Add(&owner, [&] { log.push_back(2); });
    list.Add(&owner, [&] { log.push_back(3); });
    list.Add(nullptr, [&] { log.push_back(4); });
    list.Run();
    list.Remove(second);
    // Removing a step twice, or an id that was never given out, must leave the other steps alone.
    list.Remove(second);
    list.Remove(UpdateId{});
    list.Run();
    list.RemoveAll(&owner);
    list.Run();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 1, 3, 4, 1, 4}));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(UpdateList, ANodesStepRunsWhileItIsShownAndGoesWithIt) {
    UpdateList list;
    Node root("root");
    Node& panel = root.Add<Node>("panel");
    Node& cat = panel.Add<Node>("cat");
    auto loose = std::make_unique<Node>("loose");
    int catRuns = 0, looseRuns = 0;
    list.Add(cat, [&] { ++catRuns; });
    list.Add(*loose, [&] { ++looseRuns; });

    list.Run();
    panel.SetShown(false);  // hides the cat through its parent
    list.Run();
    panel.SetShown(true);
    loose.reset();
    // The count drops as soon as the node dies, without waiting for another run.
    EXPECT_EQ(list.Count(), 1u);
    list.Run();
    EXPECT_EQ(catRuns, 2);
    EXPECT_EQ(looseRuns, 2);  // not after its node was destroyed

    // A step added for a node is also filed under that node's address as its owner.
    list.RemoveAll(&cat);
    list.Run();
    EXPECT_EQ(catRuns, 2);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(UpdateList, AStepOfANodeDestroyedEarlierInTheRunDoesNotRun) {
    UpdateList list;
    auto doomed = std::make_unique<Node>("doomed");
    int doomedRuns = 0;
    list.Add(nullptr, [&] { doomed.reset(); });
    list.Add(*doomed, [&] { ++doomedRuns; });
    list.Run();
    list.Run();
    EXPECT_EQ(doomedRuns, 0);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(UpdateList, StepsMayAddAndRemoveStepsWhileItRuns) {
    UpdateList list;
    std::vector<std::string> log;
    UpdateId self, later;
    const std::string name = "a step whose captures must outlive its own removal";
    // `self` and `later` are captured by reference because they get their ids only after this
    // lambda is made. `name` is a copy inside the step, so logging it after the removal and the
    // additions shows that the running step is kept alive.
    self = list.Add(nullptr, [&, name] {
        list.Remove(self);
        list.Remove(later);
        for (int i = 0; i < 100; ++i) list.Add(nullptr, [] {});  // room for reallocation
        list.Add(nullptr, [&] { log.push_back("added"); });
        list.Run();  // running the list again from a step does nothing
        log.push_back(name);
    });
    later = list.Add(nullptr, [&] { log.push_back("later"); });
    list.Add(nullptr, [&] { log.push_back("kept"); });

    list.Run();
    EXPECT_EQ(log, (std::vector<std::string>{name, "kept"}));
    log.clear();
    list.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "added"}));
    // The 100 empty steps, "added" and "kept" remain. Steps added during a run wait for the next
    // one, which is why "added" is missing from the first log.
    EXPECT_EQ(list.Count(), 102u);
}

TEST(UpdateList, AThrowingStepEndsTheRunAndLeavesTheListWhole) {
    UpdateList list;
    std::vector<int> log;
    bool fail = true;
    list.Add(nullptr, [&] {
        log.push_back(1);
        list.Add(nullptr, [&] { log.push_back(3); });
        if (fail) throw std::runtime_error("broken step");
    });
    list.Add(nullptr, [&] { log.push_back(2); });
    EXPECT_THROW(list.Run(), std::runtime_error);
    fail = false;
    list.Run();
    // The first run logs 1 and stops before 2. The second logs 1 and 2, then the 3 added by the
    // first run; the one it adds itself waits. The list must also stop counting as running after
    // the throw, or this second run would do nothing.
    EXPECT_EQ(log, (std::vector<int>{1, 1, 2, 3}));
}

}  // namespace
}  // namespace ww
