// Keeps interface nodes on the edges of the screen whatever its shape: a node pinned to the
// top or the bottom keeps the distance from that edge it has on the reference canvas, a bar
// may stretch across the screen's width, and a full-screen cover (a dimmer, a flash) takes
// the whole screen's size. The scene moves the pinned nodes whenever the screen changes shape.
#pragma once

#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/node.h"

namespace ww {

// Whole: the node, centred on the reference canvas, is as large as the screen. Cover: it
// grows, keeping its shape, until it covers the screen (a picture that must not stretch).
enum class ScreenEdge { Top, Bottom, Whole, Cover };

class ScreenPins {
public:
    // Pins `node` as it stands now, laid out on the reference canvas; its parent must not
    // move or scale. `acrossWidth` widens it by the screen's extra width.
    void Pin(Node& node, ScreenEdge edge, bool acrossWidth, Rect screen);
    void Apply(Rect screen);

private:
    struct Pinned {
        Node* node;
        std::weak_ptr<const bool> life;
        ScreenEdge edge;
        bool acrossWidth;
        float referenceY;
        Vec2 referenceSize;
    };
    void Place(const Pinned& pin, Rect screen) const;

    std::vector<Pinned> pins_;
};

}  // namespace ww
