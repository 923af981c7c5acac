/*
 * Moves and resizes pinned nodes to suit the screen's shape. Pin records a node's position and
 * size on the reference canvas and places it at once; Apply places the surviving nodes again. Each
 * placement starts from the recorded values, so repeated calls do not add up.
 */
#include "platform/screen_pins.h"

#include <algorithm>

#include "platform/screen_fit.h"

namespace ww {

void ScreenPins::Pin(Node& node, ScreenEdge edge, bool acrossWidth, Rect screen) {
    pins_.push_back({&node, node.LifeToken(), edge, acrossWidth, node.localPosition.y, node.size});
    Place(pins_.back(), screen);
}

void ScreenPins::Apply(Rect screen) {
    // Expired pins must go first, because Place follows the raw node pointer.
    std::erase_if(pins_, [](const Pinned& pin) { return pin.life.expired(); });
    for (const Pinned& pin : pins_) Place(pin, screen);
}

void ScreenPins::Place(const Pinned& pin, Rect screen) const {
    const Vec2 extra = screen.max - screen.min - kCanvasSize;
    if (pin.edge == ScreenEdge::Whole) {
        pin.node->size = pin.referenceSize + Vec2{std::max(0.0f, extra.x), std::max(0.0f, extra.y)};
        return;
    }
    if (pin.edge == ScreenEdge::Cover) {
        // On a 1080x2520 screen `extra` is (0, 600), so `grow` is max(1, 1, 1.3125) and both sides
        // scale by 1.3125.
        const float grow = std::max({1.0f, 1 + extra.x / kCanvasSize.x, 1 + extra.y / kCanvasSize.y});
        pin.node->size = pin.referenceSize * grow;
        return;
    }
    const float shift = pin.edge == ScreenEdge::Top ? screen.max.y - kReferenceScreen.max.y
                                                    : screen.min.y - kReferenceScreen.min.y;
    pin.node->localPosition.y = pin.referenceY + shift;
    if (pin.acrossWidth) pin.node->size.x = pin.referenceSize.x + std::max(0.0f, extra.x);
}

}  // namespace ww
