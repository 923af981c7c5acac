// The scene: the world under the camera and the interface canvas above it, and the order
// a front end draws them in. Hit tests for touches use the same order and the same clipping.
#pragma once

#include <optional>
#include <vector>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/node.h"
#include "platform/screen_fit.h"
#include "platform/screen_pins.h"

namespace ww {

class Scene {
public:
    Scene();

    // World nodes are in world units; canvas nodes in canvas pixels, the root at the
    // canvas's bottom-left corner.
    Node& World() { return world_; }
    const Node& World() const { return world_; }
    Node& Canvas() { return canvas_; }
    const Node& Canvas() const { return canvas_; }
    Camera camera;

    // The canvas pixels the window shows: the reference canvas and, on screens of another
    // shape, the room around it. Front ends set it before each frame; it moves the pins.
    Rect Screen() const { return screen_; }
    void SetScreen(Rect screen);
    // Holds `node` to the top or bottom edge of the screen (see ScreenPins).
    void PinToScreen(Node& node, ScreenEdge edge, bool acrossWidth = false) {
        pins_.Pin(node, edge, acrossWidth, screen_);
    }

    // Every node shown in the hierarchy, in drawing order: the world first, sorted by
    // (sorting layer, sorting order) of each node; then the canvas, sorted by (sorting layer,
    // sorting order) of the nearest Layer that overrides sorting, or of the canvas root when
    // none does. Ties keep tree pre-order (parents before children, siblings in order).
    std::vector<const Node*> DrawOrder() const;
    // The canvas part of DrawOrder.
    std::vector<const Node*> CanvasDrawOrder() const;

    // The topmost canvas node at `canvasPx` that catches touches, or null.
    Node* HitTest(Vec2 canvasPx) const;
    // A node's centre in canvas pixels; world nodes through the camera.
    Vec2 CentreOf(const Node& node) const;

private:
    Node world_{"World"};
    Node canvas_{"Canvas"};
    Rect screen_ = kReferenceScreen;
    ScreenPins pins_;
};

// The axis-aligned box around a node's rectangle, in its root's space.
Rect BoundsOf(const Node& node);
// The rectangle a node is clipped to: the overlap of the viewports of the scroll strips
// above it; none when no strip is above it.
std::optional<Rect> ClipRectFor(const Node& node);
// The topmost node of `canvasOrder` (a CanvasDrawOrder) that is a raycast target containing
// `canvasPx` and is not clipped away there, or null.
Node* TopmostTarget(const std::vector<const Node*>& canvasOrder, Vec2 canvasPx);

}  // namespace ww
