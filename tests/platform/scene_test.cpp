/*
 * Checks the order in which a scene's nodes are drawn and which node a touch finds. World nodes
 * sort by their own layer and order, canvas nodes by the nearest overriding Layer, and ties keep
 * tree order; the canvas comes after the whole world. Touches look for the topmost shown raycast
 * target on the canvas, inside the viewports of the scroll strips around it.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/layer.h"
#include "platform/scroll_strip.h"

namespace ww {
namespace {

std::vector<std::string> Names(const std::vector<const Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->Name());
    return names;
}

Node& AddSorted(Node& parent, const char* name, int layer, int order) {
    Node& node = parent.Add<Node>(name);
    node.sortingLayer = layer;
    node.sortingOrder = order;
    return node;
}

Image& AddTarget(Node& parent, const char* name, Vec2 position, Vec2 size) {
    Image& image = parent.Add<Image>(name);
    image.localPosition = {position.x, position.y, 0};
    image.size = size;
    image.raycastTarget = true;
    return image;
}

TEST(Scene, WorldDrawsByEachNodesLayerAndOrderThenTreeOrderThenTheCanvas) {
    Scene scene;
    Node& board = AddSorted(scene.World(), "board", 0, 0);
    AddSorted(board, "cat", 0, 5);
    AddSorted(board, "slot", 0, 0);
    // The layer is compared before the order: effect in layer 1 draws after enemy at order 5,
    // although its own order is -10.
    AddSorted(scene.World(), "effect", 1, -10);
    AddSorted(scene.World(), "enemy", 0, 5);
    AddSorted(scene.World(), "shadow", 0, -1);
    Node& gone = AddSorted(scene.World(), "gone", 0, 0);
    // Hiding gone also drops goneChild, whose high keys would otherwise place it last in the
    // world.
    AddSorted(gone, "goneChild", 9, 9);
    gone.SetShown(false);
    AddSorted(scene.Canvas(), "hud", -100, -100);

    EXPECT_EQ(Names(scene.DrawOrder()),
              (std::vector<std::string>{"shadow", "World", "board", "slot", "cat", "enemy",
                                        "effect", "Canvas", "hud"}));
}

TEST(Scene, CanvasNodesDrawByTheirNearestOverridingLayer) {
    Scene scene;
    Node& canvas = scene.Canvas();
    // popup sorts by its own keys without the test setting overrideSorting; flat has to switch it
    // off.
    Layer& popup = canvas.Add<Layer>("popup");
    popup.sortingOrder = 10;
    Node& popupBody = AddSorted(popup, "popupBody", 0, -50);  // own keys do not count here
    AddSorted(popupBody, "popupText", 0, 99);
    Layer& under = canvas.Add<Layer>("under");
    under.sortingOrder = -1;
    AddSorted(under, "underBody", 0, 0);
    Layer& flat = canvas.Add<Layer>("flat");  // not overriding: part of the root canvas
    flat.overrideSorting = false;
    flat.sortingOrder = 50;
    AddSorted(flat, "flatBody", 0, 0);
    Layer& tip = popupBody.Add<Layer>("tip");  // nested, same order: keeps tree order
    tip.sortingOrder = 10;
    Layer& tutorial = canvas.Add<Layer>("tutorial");
    // The layer outranks the order, so tutorial draws last despite -500.
    tutorial.sortingLayer = 1;
    tutorial.sortingOrder = -500;

    EXPECT_EQ(Names(scene.CanvasDrawOrder()),
              (std::vector<std::string>{"under", "underBody", "Canvas", "flat", "flatBody",
                                        "popup", "popupBody", "popupText", "tip",
                                        "tutorial"}));
    const std::vector<const Node*> all = scene.DrawOrder();  // an empty world: only its root
    // Ten canvas nodes and the world's root.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front(), &scene.World());
    EXPECT_EQ(std::vector(all.begin() + 1, all.end()), scene.CanvasDrawOrder());
}

TEST(Scene, EqualKeysApartInTheTreeKeepTreeOrder) {
    Scene scene;
    Node& world = scene.World();
    AddSorted(world, "a", 0, 5);
    AddSorted(world, "b", 0, 1);
    // d has a lower order than its parent c and so draws before it: a parent does not hold its
    // children together in the world.
    AddSorted(AddSorted(world, "c", 0, 5), "d", 0, 1);
    AddSorted(world, "e", 0, 5).SetShown(false);
    AddSorted(world, "f", -1, 9);
    EXPECT_EQ(Names(scene.DrawOrder()),
              (std::vector<std::string>{"f", "World", "b", "d", "a", "c", "Canvas"}));
}

TEST(Scene, ScrollStripsClipTheirContentForDrawingAndTouches) {
    Scene scene;
    auto& outer = scene.Canvas().Add<ScrollStrip>("outer", ScrollAxis::Vertical);
    outer.localPosition = {500, 500, 0};
    outer.size = {400, 400};  // 300..700 both ways
    auto& inner = outer.Content().Add<ScrollStrip>("inner", ScrollAxis::Horizontal);
    inner.localPosition = {150, 0, 0};
    inner.size = {200, 100};  // 550..750 x 450..550
    Image& card = AddTarget(inner.Content(), "card", {0, 0}, {1000, 1000});
    Image& below = AddTarget(scene.Canvas(), "below", {500, 500}, {2000, 2000});
    // below was added last and would cover the strips; index 0 puts it behind outer.
    below.SetSiblingIndex(0);

    EXPECT_EQ(ClipRectFor(outer), std::nullopt);
    // A strip is clipped by the strips around it and not by its own viewport; the card gets the
    // overlap of both, x from 550 to 700.
    EXPECT_EQ(ClipRectFor(inner), (Rect{{300, 300}, {700, 700}}));
    EXPECT_EQ(ClipRectFor(card), (Rect{{550, 450}, {700, 550}}));

    // outer is found without the test setting raycastTarget on it, unlike the images.
    struct Case {
        Vec2 point;
        const Node* hit;
    };
    const Case cases[] = {
        {{600, 500}, &card},   // inside both viewports
        {{720, 500}, &below},  // inside the inner strip only: the outer one clips it away
        {{400, 500}, &outer},  // on the outer strip, outside the card's visible part
        {{100, 100}, &below},
        {{3000, 3000}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scene.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST(Scene, HitTestTakesTheTopmostShownRaycastTarget) {
    Scene scene;
    Image& back = AddTarget(scene.Canvas(), "back", {100, 100}, {200, 200});
    Image& front = AddTarget(scene.Canvas(), "front", {100, 100}, {50, 50});
    Image& decoration = AddTarget(scene.Canvas(), "decoration", {100, 100}, {200, 200});
    // decoration lies on top of the other two, so the next hit shows that it is passed over and
    // does not block.
    decoration.raycastTarget = false;
    EXPECT_EQ(scene.HitTest({100, 100}), &front);
    EXPECT_EQ(scene.HitTest({10, 10}), &back);

    front.SetShown(false);
    EXPECT_EQ(scene.HitTest({100, 100}), &back);

    Layer& popup = scene.Canvas().Add<Layer>("popup");
    popup.sortingOrder = 1;
    Image& mask = AddTarget(popup, "mask", {540, 960}, {1080, 1920});
    back.SetAsLastSibling();  // later in the tree, but under the popup's layer
    EXPECT_EQ(scene.HitTest({100, 100}), &mask);

    AddTarget(scene.World(), "cat", {100, 100}, {1000, 1000});
    // Hiding the popup takes its mask out of the search, which leaves the world's cat and back as
    // the candidates at this point.
    popup.SetShown(false);
    EXPECT_EQ(scene.HitTest({100, 100}), &back);  // the world never catches interface touches
}

TEST(Scene, CentreOfIsInCanvasPixelsForBothSpaces) {
    Scene scene;
    Node& panel = scene.Canvas().Add<Node>("panel");
    panel.localPosition = {100, 200, 0};
    Node& button = panel.Add<Node>("button");
    button.localPosition = {10, -20, 0};
    EXPECT_EQ(scene.CentreOf(button), (Vec2{110, 180}));

    // Only the world node depends on the camera: slot is one unit right of and one below it, at 80
    // canvas pixels a unit.
    scene.camera.position = {1, 0, -10};
    Node& slot = scene.World().Add<Node>("slot");
    slot.localPosition = {2, -1, 0};
    EXPECT_EQ(scene.CentreOf(slot), (Vec2{540 + 80, 960 - 80}));
}

}  // namespace
}  // namespace ww
