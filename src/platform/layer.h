// A sub-canvas: with overrideSorting, it and every interface node under it draw by its own
// sorting layer and order instead of its parent's, e.g. a popup above the screen it opens
// from, or a tutorial lifting one button above its dimmer.
#pragma once

#include "platform/node.h"

namespace ww {

class Layer : public Node {
public:
    using Node::Node;

    bool OverridesSorting() const override { return overrideSorting; }

    bool overrideSorting = true;
};

}  // namespace ww
