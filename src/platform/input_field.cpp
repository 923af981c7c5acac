/*
 * Edits UTF-8 text by character while storing plain bytes: counting skips continuation bytes, and
 * deleting removes them together with their lead byte. Typing has an effect only while editing,
 * and Enter and hiding both finish through EndEdit.
 */
#include "platform/input_field.h"

#include <algorithm>

namespace ww {

namespace {

// Continuation bytes look like 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3 gives 0xC0.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the UTF-8 character that starts with `lead`; a stray byte counts as one.
size_t CharLength(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

size_t CountChars(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

void PopChar(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

InputField::InputField(std::string name) : Image(std::move(name)) { raycastTarget = true; }

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    if (characterLimit_ <= 0) return;
    for (size_t n = CountChars(text_); n > static_cast<size_t>(characterLimit_); --n) PopChar(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    // SetText takes its argument by value, so the text leaves text_ before it is assigned back and
    // cut.
    SetText(std::move(text_));
}

void InputField::EndEdit() {
    if (!editing_) return;
    // Cleared before the call, so a handler that hides this field and re-enters EndEdit does not
    // get a second call.
    editing_ = false;
    // Copies: the handler may destroy this field.
    const std::string text = text_;
    if (auto call = onEndEdit) call(text);
}

void InputField::Type(std::string_view keys) {
    size_t count = CountChars(text_);
    for (size_t at = 0; editing_ && at < keys.size();) {
        const char c = keys[at];
        // A character cut short at the end of keys is taken as far as it goes, so the position
        // never passes the end.
        const size_t length = std::min(CharLength(c), keys.size() - at);
        if (c == '\n' || c == '\r') {
            EndEdit();
            // Returns at once, since the handler may have destroyed this field and the loop
            // condition reads editing_.
            return;
        }
        if (c == '\b') {
            if (count > 0) --count;
            PopChar(text_);
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F &&
                   (characterLimit_ <= 0 || count < static_cast<size_t>(characterLimit_))) {
            text_.append(keys.substr(at, length));
            ++count;
        }
        at += length;
    }
}

}  // namespace ww
