// A picture in the world (board, cats, enemies) drawn over its node's rectangle.
#pragma once

#include <string>

#include "platform/node.h"

namespace ww {

class Sprite : public Node {
public:
    using Node::Node;
    NodeKind Kind() const override { return NodeKind::Sprite; }

    std::string picture;  // a resource name, "Sprite/cat_0"
    bool flipX = false;
};

}  // namespace ww
