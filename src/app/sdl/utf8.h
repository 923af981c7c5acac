// Reads UTF-8 text one code point at a time, for the font checks; a malformed or cut-off
// sequence yields U+FFFD and moves on by one byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace ww::sdl {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at `at`, advancing `at` past it. `at` must be inside `text`.
inline char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                     : (lead & 0xF8) == 0xF0   ? 4
                                                               : 0;
    if (length == 1) return text[at++];
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacementChar;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacementChar;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

}  // namespace ww::sdl
