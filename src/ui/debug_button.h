// The grey buttons of the debug builds' tool rows and columns: a bold caption in tool words,
// the same in every language, so every debug control looks alike and is built in one place.
#pragma once

#include <functional>
#include <string>

#include "platform/button.h"
#include "platform/label.h"

namespace ww {

// How the buttons of one row look: the button, the caption's box inside it, the caption's size.
struct DebugButtonLook {
    Vec2 size;
    Vec2 captionSize;
    float fontSize;
};

// A grey button at `at` with its caption in a child label named "text"; returns the button and,
// when asked, the caption.
Button& AddDebugButton(Node& parent, std::string name, std::string caption, Vec3 at,
                       const DebugButtonLook& look, std::function<void()> onClick,
                       Label** captionLabel = nullptr);

}  // namespace ww
