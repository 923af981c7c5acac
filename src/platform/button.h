// An image the player taps: a press released over the same button clicks it (see UiEvents).
// A button that is not interactable still catches touches, so nothing under it reacts.
#pragma once

#include <functional>
#include <string>

#include "platform/image.h"

namespace ww {

class Button : public Image {
public:
    explicit Button(std::string name = {}) : Image(std::move(name)) { raycastTarget = true; }
    NodeKind Kind() const override { return NodeKind::Button; }

    bool interactable = true;
    std::function<void()> onClick;
};

}  // namespace ww
