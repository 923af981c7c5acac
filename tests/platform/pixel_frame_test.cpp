/*
 * Checks FrameOf, which turns a node's place in the tree into an origin, axes and scales in window
 * pixels. One test follows a canvas node through its parent, the other a world node through the
 * camera. The window is half the reference size, so a canvas pixel is half a window pixel.
 */
#include "platform/pixel_frame.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(PixelFrame, FollowsParentsRotationScaleAndMirroring) {
    const ScreenFit box(540, 960);
    const Camera camera;
    Node canvas("Canvas");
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
    // The axis keeps length 1; the doubling is not part of it.
    EXPECT_NEAR(turned.xAxis.y, -1, 1e-4);
    EXPECT_TRUE(turned.Rectangular());
    // Window y runs down while canvas y runs up, and that flip alone must not count as mirroring.
    EXPECT_FALSE(turned.Mirrored());
    child.localScale = {-1, 1};
    EXPECT_TRUE(FrameOf(child, camera, box).Mirrored());
}

TEST(PixelFrame, WorldNodesGoThroughTheCamera) {
    const ScreenFit box(540, 960);
    Camera camera;
    Node world("World");
    Node& cat = world.Add<Node>("cat");
    cat.localPosition = {1, -2, 0};
    const PixelFrame frame = FrameOf(cat, camera, box);
    // 80 canvas pixels per world unit, half that in this window.
    EXPECT_NEAR(frame.origin.x, 270 + 40, 1e-3);
    EXPECT_NEAR(frame.origin.y, 480 + 80, 1e-3);
    EXPECT_NEAR(frame.XScale(), 40, 1e-3);
    camera.position = {1, 0, 0};
    EXPECT_NEAR(FrameOf(cat, camera, box).origin.x, 270, 1e-3);
}

}  // namespace
}  // namespace ww
