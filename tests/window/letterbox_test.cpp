/*
 * Checks the mapping between the game's 1080x1920 canvas, whose y runs up, and window pixels,
 * whose y runs down. Letterbox supplies the scale and the bars; FrameOf builds on it to place a
 * node, with its parents' transforms and, for world nodes, the camera applied.
 */
#include "app/sdl/letterbox.h"

#include <gtest/gtest.h>

#include "app/sdl/pixel_frame.h"

namespace ww::sdl {
namespace {

// The smaller of the two ratios wins. For 800x600 that is 600/1920 = 0.3125 rather than 800/1080,
// so the canvas is 337.5 pixels wide and starts at 231.25, which become 338 and 231.
TEST(Letterbox, FitsTheCanvasAndCentresIt) {
    const struct {
        int w, h;
        float scale;
        PixelBox area;
    } cases[] = {
        {540, 960, 0.5f, {0, 0, 540, 960}},      // the same shape: no bars
        {800, 600, 0.3125f, {231, 0, 338, 600}},  // landscape: bars left and right
        {1080, 2400, 1.0f, {0, 240, 1080, 1920}}, // a tall phone: bars above and below
    };
    for (const auto& c : cases) {
        const Letterbox box(c.w, c.h);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(box.CanvasArea(), c.area) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, CanvasYRunsUpAndPixelsRunDown) {
    // Scale 1 with bars of 240: canvas y 0 lands on pixel 240 + 1920 = 2160. The point at (-40,
    // 2000) shows that positions off the canvas are converted without clamping.
    const Letterbox box(1080, 2400);
    EXPECT_EQ(box.ToPixels({0, 0}), (Vec2{0, 2160}));
    EXPECT_EQ(box.ToPixels({1080, 1920}), (Vec2{1080, 240}));
    for (const Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{-40, 2000}}) {
        const Vec2 back = box.ToCanvas(box.ToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST(Letterbox, PixelBoxesRoundOutwardsAndStayOnTheCanvas) {
    const Letterbox box(540, 960);
    // At half scale x spans 50.5 to 100.5, widened to 50 and 101, so 51 pixels. Flipped, y spans
    // 809.5 to 909.5, widened to 809 and 910, so 101.
    EXPECT_EQ(box.ToPixelBox(Rect{{101, 101}, {201, 301}}), (PixelBox{50, 809, 51, 101}));
    EXPECT_EQ(box.ToPixelBox(Rect{{-500, -500}, {5000, 5000}}), box.CanvasArea());
    const PixelBox none = box.ToPixelBox(Rect{{2000, 0}, {3000, 10}});
    EXPECT_EQ(none.w, 0);
}

TEST(PixelFrame, FollowsParentsRotationScaleAndMirroring) {
    const Letterbox box(540, 960);
    const Camera camera;
    Node canvas("Canvas");
    // Without this the nodes would count as world nodes and go through the camera, as in the next
    // test.
    canvas.SetSpace(Space::Canvas);
    Node& parent = canvas.Add<Node>("parent");
    parent.localPosition = {540, 960, 0};
    parent.localRotationDeg = 90;
    Node& child = parent.Add<Node>("child");
    child.localScale = {2, 1};
    const PixelFrame turned = FrameOf(child, camera, box);
    EXPECT_NEAR(turned.origin.x, 270, 1e-3);
    EXPECT_NEAR(turned.origin.y, 480, 1e-3);
    // Local x now points up the screen (pixel y down), twice as long.
    EXPECT_NEAR(turned.xAxis.x, 0, 1e-4);
    // Scale 2 times the window's 0.5 gives length 1. The flip of y between canvas and pixels is
    // not taken for mirroring; only the negative scale below is.
    EXPECT_NEAR(turned.xAxis.y, -1, 1e-4);
    EXPECT_TRUE(turned.Rectangular());
    EXPECT_FALSE(turned.Mirrored());
    child.localScale = {-1, 1};
    EXPECT_TRUE(FrameOf(child, camera, box).Mirrored());
}

TEST(PixelFrame, WorldNodesGoThroughTheCamera) {
    const Letterbox box(540, 960);
    Camera camera;
    Node world("World");
    Node& cat = world.Add<Node>("cat");
    cat.localPosition = {1, -2, 0};
    const PixelFrame frame = FrameOf(cat, camera, box);
    // 80 canvas pixels per world unit, half that in this window.
    EXPECT_NEAR(frame.origin.x, 270 + 40, 1e-3);
    // World y runs up, so y = -2 lies 2 * 40 pixels below the middle.
    EXPECT_NEAR(frame.origin.y, 480 + 80, 1e-3);
    EXPECT_NEAR(frame.XScale(), 40, 1e-3);
    camera.position = {1, 0, 0};
    // The camera now stands at the cat's x, which puts the cat back in the middle column.
    EXPECT_NEAR(FrameOf(cat, camera, box).origin.x, 270, 1e-3);
}

}  // namespace
}  // namespace ww::sdl
