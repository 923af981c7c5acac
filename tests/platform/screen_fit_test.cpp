/*
 * Checks how windows of different shapes map to the 1080 x 1920 reference canvas, and how pinned
 * nodes follow the visible area. ScreenFit scales the reference to fit whole, gives the spare room
 * to the canvas up to a limit and leaves bars beyond it. Its Screen rectangle, in canvas units, is
 * what SetScreen takes to move and resize the nodes given to PinToScreen.
 */
#include "platform/screen_fit.h"

#include <gtest/gtest.h>

#include "platform/scene.h"

namespace ww {
namespace {

// Phones and tablets from 3:4 to 9:21 fill the window with no bar; the reference stays
// whole and centred, and the room around it is canvas the screens lay out into.
TEST(ScreenFit, PortraitShapesFromThreeByFourToNineByTwentyOneFillTheWindow) {
    const struct {
        const char* shape;
        int w, h;
        float scale;
        Rect screen;
    } cases[] = {
        {"9:16", 540, 960, 0.5f, {{0, 0}, {1080, 1920}}},
        {"9:19.5", 1080, 2340, 1.0f, {{0, -210}, {1080, 2130}}},
        {"9:21", 1080, 2520, 1.0f, {{0, -300}, {1080, 2220}}},
        {"9:20", 1440, 3200, 4.0f / 3, {{0, -240}, {1080, 2160}}},
        {"3:4", 1536, 2048, 1.0666667f, {{-180, 0}, {1260, 1920}}},
    };
    // The scale is the smaller of w / 1080 and h / 1920. For 3:4 that is 2048 / 1920 = 1.0667; the
    // window is then 1536 / 1.0667 = 1440 units wide, 360 more than the reference, so 180 on each
    // side.
    for (const auto& c : cases) {
        const ScreenFit fit(c.w, c.h);
        EXPECT_FLOAT_EQ(fit.Scale(), c.scale) << c.shape;
        EXPECT_EQ(fit.ScreenArea(), (PixelBox{0, 0, c.w, c.h})) << c.shape;
        EXPECT_NEAR(fit.Screen().min.x, c.screen.min.x, 0.01) << c.shape;
        EXPECT_NEAR(fit.Screen().min.y, c.screen.min.y, 0.01) << c.shape;
        EXPECT_NEAR(fit.Screen().max.x, c.screen.max.x, 0.01) << c.shape;
        EXPECT_NEAR(fit.Screen().max.y, c.screen.max.y, 0.01) << c.shape;
        // The reference canvas's centre is the window's centre.
        const Vec2 centre = fit.ToPixels({540, 960});
        EXPECT_NEAR(centre.x, c.w / 2.0, 0.5) << c.shape;
        EXPECT_NEAR(centre.y, c.h / 2.0, 0.5) << c.shape;
    }
}

TEST(ScreenFit, ShapesBeyondTheLaidOutRangeKeepBars) {
    const ScreenFit landscape(800, 600);
    EXPECT_FLOAT_EQ(landscape.Scale(), 0.3125f);
    // The width stops at 3:4 of the height, 600 * 3 / 4 = 450, and the other 350 pixels become two
    // bars of 175.
    EXPECT_EQ(landscape.ScreenArea(), (PixelBox{175, 0, 450, 600}));
    const ScreenFit ribbon(1080, 3000);
    // 9:21 allows 1080 * 21 / 9 = 2520 rows, which leaves 240 above and below.
    EXPECT_EQ(ribbon.ScreenArea(), (PixelBox{0, 240, 1080, 2520}));
}

TEST(ScreenFit, TouchesInTheExtraRoomMapToTheCanvasAroundTheReference) {
    const ScreenFit fit(1080, 2340);
    // Pixel y runs down from the top of the window and canvas y up, with 210 units of room below
    // 0: 2340 - 210 = 2130.
    EXPECT_EQ(fit.ToPixels({0, 0}), (Vec2{0, 2130}));
    EXPECT_EQ(fit.ToCanvas({540, 0}), (Vec2{540, 2130}));
    EXPECT_EQ(fit.ToCanvas({540, 2340}), (Vec2{540, -210}));
    for (const Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{-40, 2100}}) {
        const Vec2 back = fit.ToCanvas(fit.ToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST(ScreenFit, PixelBoxesRoundOutwardsAndStayOnTheScreen) {
    const ScreenFit fit(540, 960);
    // x runs from 50.5 to 100.5 pixels and y from 809.5 to 909.5, so rounding outwards gives 50 to
    // 101 and 809 to 910.
    EXPECT_EQ(fit.ToPixelBox(Rect{{101, 101}, {201, 301}}), (PixelBox{50, 809, 51, 101}));
    EXPECT_EQ(fit.ToPixelBox(Rect{{-500, -500}, {5000, 5000}}), fit.ScreenArea());
    // A box wholly off the screen comes out empty, not with a negative width.
    EXPECT_EQ(fit.ToPixelBox(Rect{{2000, 0}, {3000, 10}}).w, 0);
    const ScreenFit tall(1080, 2340);
    EXPECT_EQ(tall.ToPixelBox(Rect{{0, -300}, {1080, 0}}), (PixelBox{0, 2130, 1080, 210}));
}

// The top bar keeps to the top edge and the bottom bar to the bottom edge; a bar pinned
// across the width grows with a wider screen; a screen back at 9:16 puts them back.
TEST(ScreenPins, PinnedNodesFollowTheirEdgeAsTheScreenChangesShape) {
    Scene scene;
    Node& top = scene.Canvas().Add<Node>("top");
    top.localPosition = {540, 1810, 0};
    top.size = {1080, 220};
    Node& bottom = scene.Canvas().Add<Node>("bottom");
    bottom.localPosition = {540, 180, 0};
    Node& free = scene.Canvas().Add<Node>("free");
    free.localPosition = {540, 960, 0};
    Node& dimmer = scene.Canvas().Add<Node>("dimmer");
    dimmer.localPosition = {540, 960, 0};
    dimmer.size = kCanvasSize;
    scene.PinToScreen(top, ScreenEdge::Top, true);
    scene.PinToScreen(bottom, ScreenEdge::Bottom);
    scene.PinToScreen(dimmer, ScreenEdge::Whole);
    Node& sky = scene.Canvas().Add<Node>("sky");
    sky.localPosition = {540, 960, 0};
    sky.size = kCanvasSize;
    scene.PinToScreen(sky, ScreenEdge::Cover);

    scene.SetScreen(ScreenFit(1080, 2340).Screen());
    EXPECT_NEAR(top.localPosition.y, 2020, 0.01);
    EXPECT_NEAR(bottom.localPosition.y, -30, 0.01);
    EXPECT_EQ(free.localPosition.y, 960);
    EXPECT_EQ(top.size.x, 1080);
    EXPECT_NEAR(dimmer.size.y, 2340, 0.01);
    // Cover keeps the node's shape: the height needs a factor of 2340 / 1920, and the width grows
    // by the same factor to 1316.25.
    EXPECT_NEAR(sky.size.x, 1080 * 2340 / 1920.0, 0.01);
    EXPECT_NEAR(sky.size.y, 2340, 0.01);

    scene.SetScreen(ScreenFit(1536, 2048).Screen());
    EXPECT_NEAR(dimmer.size.x, 1440, 0.01);
    EXPECT_NEAR(dimmer.size.y, 1920, 0.01);
    // This screen has no extra room at the top, so top is back at 1810 and does not keep the 210
    // units it moved for the screen before.
    EXPECT_NEAR(top.localPosition.y, 1810, 0.01);
    EXPECT_NEAR(top.size.x, 1440, 0.01);
    EXPECT_NEAR(bottom.localPosition.y, 180, 0.01);

    scene.SetScreen(kReferenceScreen);
    EXPECT_NEAR(top.localPosition.y, 1810, 0.01);
    EXPECT_EQ(top.size.x, 1080);
}

// A pinned node destroyed first is forgotten, not touched (the sanitizer builds would say).
TEST(ScreenPins, ANodeDestroyedWhilePinnedIsForgotten) {
    Scene scene;
    Node& gone = scene.Canvas().Add<Node>("gone");
    Node& kept = scene.Canvas().Add<Node>("kept");
    scene.PinToScreen(gone, ScreenEdge::Top);
    scene.PinToScreen(kept, ScreenEdge::Top);
    // Detach hands over the node's ownership, and reset on the result destroys it while it is
    // still pinned.
    gone.Detach().reset();
    scene.SetScreen(ScreenFit(1080, 2340).Screen());
    EXPECT_NEAR(kept.localPosition.y, 210, 0.01);
}

}  // namespace
}  // namespace ww
