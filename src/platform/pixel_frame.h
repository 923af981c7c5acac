// How a node's local space lands on the output pixels: the node's origin and its two unit
// axes, through its parents, the camera for world nodes, and the screen fit. Every step is
// affine, so three mapped points describe rotation, scale and mirroring exactly.
#pragma once

#include "platform/camera.h"
#include "platform/node.h"
#include "platform/screen_fit.h"

namespace ww {

struct PixelFrame {
    Vec2 origin;
    Vec2 xAxis;  // output pixels per local unit along x
    Vec2 yAxis;  // ... along y

    Vec2 Apply(Vec2 local) const {
        return {origin.x + xAxis.x * local.x + yAxis.x * local.y,
                origin.y + xAxis.y * local.x + yAxis.y * local.y};
    }
    float XScale() const { return xAxis.Length(); }
    float YScale() const { return yAxis.Length(); }
    // Output pixels run y down, so an unmirrored node turns its axes clockwise.
    bool Mirrored() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x > 0; }
    // Axes at right angles: the node draws as a rotated rectangle, not a slanted one.
    bool Rectangular() const;
};

PixelFrame FrameOf(const Node& node, const Camera& camera, const ScreenFit& box);
// A point of a node's root space (world units or canvas pixels) in output pixels.
Vec2 RootToPixels(Vec3 point, Space space, const Camera& camera, const ScreenFit& box);

}  // namespace ww
