// A one-line text box. A tap focuses it (see UiEvents), typed text and backspace then edit
// it, and Enter, a tap elsewhere or hiding it ends editing, which calls onEndEdit once.
// SetText is silent. Lengths count characters (UTF-8 code points), not bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace ww {

class InputField : public Image {
public:
    explicit InputField(std::string name = {});
    NodeKind Kind() const override { return NodeKind::InputField; }

    bool interactable = true;
    std::string placeholder;  // shown while the text is empty
    float fontSize = 40;      // canvas pixels
    std::function<void(const std::string&)> onEndEdit;

    const std::string& Text() const { return text_; }
    // Cut to the character limit.
    void SetText(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    // Zero or less means no limit; the text is cut to a new, shorter limit.
    void SetCharacterLimit(int limit);

    bool Editing() const { return editing_; }
    void BeginEdit() { editing_ = true; }
    void EndEdit();
    // Keys typed while editing, in order: '\b' deletes the last character, '\n' or '\r'
    // ends editing (the rest is dropped), other control characters are ignored, and
    // characters past the limit are refused.
    void Type(std::string_view keys);

protected:
    void OnHidden() override { EndEdit(); }

private:
    std::string text_;
    int characterLimit_ = 0;
    bool editing_ = false;
};

}  // namespace ww
