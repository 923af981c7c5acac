// A line or block of interface text. The front end picks the font of the current language;
// the node's width is the word-wrap width (zero never wraps) and its lines are centred
// vertically in the node's rectangle.
#pragma once

#include <string>

#include "platform/node.h"

namespace ww {

enum class TextAlign { Left, Centre, Right };

class Label : public Node {
public:
    using Node::Node;
    NodeKind Kind() const override { return NodeKind::Label; }

    std::string text;
    float fontSize = 40;  // canvas pixels
    TextAlign align = TextAlign::Centre;
    bool bold = false;
};

}  // namespace ww
