/*
 * Checks the bookkeeping of a PanelStack by itself: which panels count as open and in what order,
 * which one the back key goes to, when the game is paused, and which mask each panel gets. The
 * panels are plain ones on an engine with no game behind it. The first test plays short lists of
 * steps and compares the whole state afterwards, while the other two look at masks and at a panel
 * that was never added to the stack.
 */
#include "ui/panel_stack.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/layer.h"
#include "platform/support/temp_folder.h"
#include "ui/mask_panel.h"

namespace ww {
namespace {

// A stack of its own over plain panels on an engine without a game: A, B and C, K which keeps
// the back key, and E inside a node that starts hidden.
struct Stacked {
    Stacked() {
        Layer& layer = engine.scene.Canvas().Add<Layer>("Panels");
        // Only two masks for five panels, so a third panel opened at the same time finds none
        // free.
        for (const char* name : {"Mask0", "Mask1"}) stack.AddMask(layer.Add<MaskPanel>(name));
        for (const char* name : {"A", "B", "C", "K"})
            panels[name] = &stack.Add<Panel>(layer, name, engine);
        panels["K"]->keepsBackKey = true;
        box = &layer.Add<Node>("box");
        // While the box is hidden, E can be shown without being on screen, and the stack counts a
        // panel only when it is on screen.
        box->SetShown(false);
        panels["E"] = &stack.Add<Panel>(*box, "E", engine);
    }

    // One step of a case: "+A" shows panel A, "-A" hides it, "xA" destroys it while it is
    // open; "+box" and "-box" show and hide the node E sits in.
    void Step(const std::string& step) {
        const std::string name = step.substr(1);
        Node& node = name == "box" ? *box : *panels.at(name);
        if (step[0] == 'x') {
            // The detached node is not kept, so the panel is destroyed here. Its map entry has to
            // go too, as the pointer would dangle.
            node.Detach();
            panels.erase(name);
            return;
        }
        node.SetShown(step[0] == '+');
    }
    // Joins the names with single spaces, bottom panel first, so "+B", "+A", "+C" reads "B A C";
    // an empty stack gives an empty string.
    std::string OpenNames() const {
        std::string names;
        for (const Panel* panel : stack.Open()) names += (names.empty() ? "" : " ") + panel->Name();
        return names;
    }

    // The stack outlives the panels made on it, which leave it as they are destroyed.
    PanelStack stack;
    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
    std::map<std::string, Panel*> panels;
    Node* box = nullptr;
};

// No panel becomes an empty string, which is how the table below writes "none".
std::string NameOf(const Panel* panel) { return panel ? panel->Name() : ""; }

TEST(PanelStack, OrderBackTargetAndPauseFollowThePanelsOnScreen) {
    // In most rows the back target is simply the top panel. The exception is "+K", "+A", "+B": B
    // is on top, yet the back key goes to K below it, because K keeps the key. In "+A", "+B", "+A"
    // the last step changes nothing, since A is already shown and does not move up.
    const struct {
        const char* what;
        std::vector<std::string> steps;
        const char* open;  // bottom first
        const char* top;
        const char* backTarget;
        bool paused;
    } cases[] = {
        {"nothing open", {}, "", "", "", false},
        {"one panel", {"+A"}, "A", "A", "A", true},
        {"in the order they opened", {"+B", "+A", "+C"}, "B A C", "C", "C", true},
        {"showing an open panel again", {"+A", "+B", "+A"}, "A B", "B", "B", true},
        {"the upper of two closed", {"+A", "+B", "-B"}, "A", "A", "A", true},
        {"closing out of order", {"+A", "+B", "+C", "-B"}, "A C", "C", "C", true},
        {"the lower closed under the upper", {"+A", "+B", "-A"}, "B", "B", "B", true},
        {"all closed again", {"+A", "+B", "-A", "-B"}, "", "", "", false},
        {"hidden but alive", {"+A", "-A"}, "", "", "", false},
        {"shown inside a hidden node", {"+E"}, "", "", "", false},
        {"its node comes on screen", {"+E", "+box"}, "E", "E", "E", true},
        {"its node goes off screen", {"+A", "+box", "+E", "-box"}, "A", "A", "A", true},
        {"destroyed while open", {"+A", "+B", "xA"}, "B", "B", "B", true},
        {"a keeper under others keeps the back key", {"+K", "+A", "+B"}, "K A B", "B", "K", true},
        {"a keeper above others", {"+A", "+K"}, "A K", "K", "K", true},
        {"the keeper closed", {"+K", "+A", "-K"}, "A", "A", "A", true},
    };
    for (const auto& c : cases) {
        Stacked s;
        for (const std::string& step : c.steps) s.Step(step);
        EXPECT_EQ(s.OpenNames(), c.open) << c.what;
        EXPECT_EQ(NameOf(s.stack.BackTarget()), c.backTarget) << c.what;
        EXPECT_EQ(s.stack.Paused(), c.paused) << c.what;
        // The pause has no state of its own to drift: the stack is paused exactly when it is not
        // empty, and each row holds the two against each other.
        EXPECT_EQ(s.stack.Empty(), !c.paused) << c.what;
        EXPECT_EQ(NameOf(s.stack.Top()), c.top) << c.what;
    }
}

TEST(PanelStack, EachOpeningPanelBorrowsAFreeMaskDarkerOverAnotherPanel) {
    Stacked s;
    auto& panels = s.panels;
    PanelStack& stack = s.stack;
    panels["A"]->Show();
    panels["B"]->Show();
    panels["C"]->Show();  // both masks are out
    // The masks are remembered while their panels are open, to be compared after A has closed.
    MaskPanel* lower = panels["A"]->maskPanel;
    MaskPanel* upper = panels["B"]->maskPanel;
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(lower, upper);
    EXPECT_FLOAT_EQ(lower->color.a, MaskPanel::kAlpha);
    // A opened over nothing and gets the plain alpha; B opened over A and gets the stacked one.
    EXPECT_FLOAT_EQ(upper->color.a, MaskPanel::kStackedAlpha);
    EXPECT_EQ(panels["C"]->maskPanel, nullptr);
    EXPECT_EQ(stack.FreeMask(), nullptr);
    EXPECT_EQ(s.OpenNames(), "A B C") << "a panel without a mask is open all the same";
    panels["A"]->Hide();
    // Hide gives the mask back at once, with no frame run in between, and it is the very mask A
    // had that becomes free.
    EXPECT_FALSE(lower->Shown());
    EXPECT_EQ(stack.FreeMask(), lower);
}

TEST(PanelStack, APanelWithoutAStackOpensOverNoMaskAndPausesNothing) {
    Stacked s;
    // Added straight to the canvas and not through stack.Add, so the stack never hears of it.
    Panel& loose = s.engine.scene.Canvas().Add<Panel>("Loose", s.engine);
    loose.Show();
    EXPECT_TRUE(loose.ShownInHierarchy());
    EXPECT_EQ(loose.maskPanel, nullptr);
    EXPECT_FALSE(s.stack.Paused());
}

}  // namespace
}  // namespace ww
