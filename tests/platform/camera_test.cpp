/*
 * Checks the camera's mapping between canvas pixels and world units in both directions, then its
 * shake, which Update advances and which offsets the view while it lasts. Time is stepped by hand
 * in the tests, so the results depend on no real clock.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ww {
namespace {

TEST(Camera, MapsCanvasPixelsToWorldUnitsAndBack) {
    Camera camera;
    camera.position = {1, 2, -10};
    EXPECT_FLOAT_EQ(camera.HalfWidth(), 6.75f);
    struct Case {
        Vec2 canvas;
        Vec2 world;
    };
    // 1920 pixels are 24 units: 80 pixels a unit.
    const Case cases[] = {
        {{540, 960}, {1, 2}},
        {{0, 0}, {1 - 6.75f, 2 - 12}},
        {{1080, 1920}, {1 + 6.75f, 2 + 12}},
        {{540 + 80, 960 - 40}, {2, 1.5f}},
    };
    // Canvas y grows upwards here: {620, 920} is 80 pixels right of and 40 below the centre, so 1
    // unit right and 0.5 down from {1, 2}.
    for (const Case& c : cases) {
        const Vec3 world = camera.ScreenToWorld(c.canvas);
        EXPECT_NEAR(world.x, c.world.x, 1e-5) << c.canvas.x << "," << c.canvas.y;
        EXPECT_NEAR(world.y, c.world.y, 1e-5) << c.canvas.x << "," << c.canvas.y;
        EXPECT_EQ(world.z, 0);
        const Vec2 back = camera.WorldToScreen({c.world.x, c.world.y, 3});
        EXPECT_NEAR(back.x, c.canvas.x, 1e-3);
        EXPECT_NEAR(back.y, c.canvas.y, 1e-3);
    }
}

TEST(Camera, ShakeIsDeterministicFadesAndEndsExactlyAtRest) {
    Camera a, b;
    a.Shake(0.5f, 0.2f);
    b.Shake(0.5f, 0.2f);
    float largest = 0;
    for (int frame = 1; frame < 30; ++frame) {
        a.Update(1.0f / 60);
        b.Update(1.0f / 60);
        const Vec2 offset = a.ShakeOffset();
        EXPECT_EQ(offset, b.ShakeOffset());
        // The bound shrinks in a straight line over 30 frames: at frame 15 neither axis may exceed
        // 0.1.
        const float fade = 0.2f * (1 - frame / 30.0f);
        EXPECT_LE(std::abs(offset.x), fade + 1e-6f);
        EXPECT_LE(std::abs(offset.y), fade + 1e-6f);
        largest = std::max(largest, offset.Length());
        // Touches map through the shaken view.
        EXPECT_NEAR(a.ScreenToWorld({540, 960}).x, offset.x, 1e-6);
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_TRUE(a.Shaking());

    a.Update(1.0f / 60);
    EXPECT_FALSE(a.Shaking());
    EXPECT_EQ(a.ShakeOffset(), (Vec2{0, 0}));
    EXPECT_EQ(a.ViewPosition(), a.position);
    a.Update(1);
    EXPECT_EQ(a.ShakeOffset(), (Vec2{0, 0}));
}

TEST(Camera, NewShakeReplacesTheRunningOneAndBadShakesDoNothing) {
    Camera camera;
    camera.Shake(1, 0.5f);
    camera.Update(0.9f);
    camera.Shake(0.2f, 0.1f);
    // The first shake had 0.1 s left, so still shaking after 0.15 s shows that the new one brought
    // its own length.
    camera.Update(0.15f);
    EXPECT_TRUE(camera.Shaking());
    EXPECT_LE(camera.ShakeOffset().Length(), 0.1f);
    camera.Update(0.05f);
    EXPECT_FALSE(camera.Shaking());

    // Comparisons such as NAN <= 0 are false, so a check for seconds <= 0 alone would let NAN
    // through.
    for (const float seconds : {0.0f, -1.0f, NAN, INFINITY}) {
        camera.Shake(seconds, 1);
        EXPECT_FALSE(camera.Shaking()) << seconds;
    }
}

}  // namespace
}  // namespace ww
