// A horizontal slider: a value between a minimum and a maximum that the player sets by
// pressing or dragging along the node's width. Only the player's changes call
// onValueChanged; values set from code (loading settings, say) never echo back.
#pragma once

#include <functional>
#include <string>

#include "platform/node.h"

namespace ww {

class Slider : public Node {
public:
    explicit Slider(std::string name = {});
    NodeKind Kind() const override { return NodeKind::Slider; }

    bool interactable = true;
    std::function<void(float)> onValueChanged;

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }
    bool WholeNumbers() const { return wholeNumbers_; }
    // Where the value sits between min (0) and max (1): the handle's place along the width.
    float NormalizedValue() const;

    // Setters keep the value inside the range (rounded with whole numbers), silently.
    // A maximum below the minimum is raised to it.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetValue(float value);

    // The player pressed or dragged at `point` (in the canvas): takes the value under it.
    void DragTo(Vec2 point);

private:
    float Fit(float value) const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace ww
