// An interface picture that can be drawn partly filled: bars that fill along an edge and
// cooldown dials that sweep around the centre. It catches touches only with raycastTarget
// (a panel's mask, say); the controls derived from it turn that on.
#pragma once

#include <algorithm>
#include <string>

#include "platform/node.h"

namespace ww {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts. A horizontal fill reads Right as "from the right" and anything else
// as from the left; a vertical one reads Top as "from the top" and anything else as from the
// bottom; a radial one starts at the middle of the named side.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Node {
public:
    using Node::Node;
    NodeKind Kind() const override { return NodeKind::Image; }

    std::string picture;  // a resource name, "Sprite/btn_green"
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not-a-number counts as empty.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

private:
    float fillAmount_ = 1;
};

}  // namespace ww
