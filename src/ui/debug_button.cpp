/*
 * Builds a complete tool button under the given parent, moving the strings and the callback into
 * it; the caption pointer is written only when the caller passes somewhere to put it.
 */
#include "ui/debug_button.h"

#include <utility>

namespace ww {

Button& AddDebugButton(Node& parent, std::string name, std::string caption, Vec3 at,
                       const DebugButtonLook& look, std::function<void()> onClick,
                       Label** captionLabel) {
    Button& button = parent.Add<Button>(std::move(name));
    button.picture = "Sprite/btn_grey";
    button.localPosition = at;
    button.size = look.size;
    button.onClick = std::move(onClick);
    Label& text = button.Add<Label>("text");
    text.text = std::move(caption);
    text.size = look.captionSize;
    text.fontSize = look.fontSize;
    text.bold = true;
    if (captionLabel) *captionLabel = &text;
    return button;
}

}  // namespace ww
