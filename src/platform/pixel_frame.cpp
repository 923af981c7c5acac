/*
 * Sends three local points through RootToPixels and subtracts the mapped origin from the other
 * two, which leaves pure directions that Apply can scale.
 */
#include "platform/pixel_frame.h"

#include <cmath>

namespace ww {

bool PixelFrame::Rectangular() const {
    const float dot = xAxis.x * yAxis.x + xAxis.y * yAxis.y;
    // Scaling the tolerance by both lengths bounds the cosine of the angle, so the node's size
    // does not matter.
    return std::abs(dot) <= 1e-3f * XScale() * YScale();
}

Vec2 RootToPixels(Vec3 point, Space space, const Camera& camera, const ScreenFit& box) {
    return box.ToPixels(space == Space::World ? camera.WorldToScreen(point) : point.XY());
}

PixelFrame FrameOf(const Node& node, const Camera& camera, const ScreenFit& box) {
    const Space space = node.GetSpace();
    const Vec2 origin = RootToPixels(node.LocalToWorld({0, 0, 0}), space, camera, box);
    const Vec2 x = RootToPixels(node.LocalToWorld({1, 0, 0}), space, camera, box);
    const Vec2 y = RootToPixels(node.LocalToWorld({0, 1, 0}), space, camera, box);
    return {origin, x - origin, y - origin};
}

}  // namespace ww
