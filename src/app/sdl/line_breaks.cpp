/*
 * Splits text into views of the runs that must stay whole, then measures each to find the widest.
 * The returned views point into the caller's text, which must outlive them.
 */
#include "app/sdl/line_breaks.h"

#include <string>

#include "app/sdl/scripts.h"
#include "app/sdl/utf8.h"

namespace ww::sdl {

std::vector<std::string_view> UnbreakablePieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    const auto endPiece = [&](std::size_t end, std::size_t next) {
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = next;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t c = NextCodePoint(text, at);
        if (c == ' ' || c == '\n' || c == '\r') {
            endPiece(from, at);
        } else if (IsKana(c) || IsIdeographic(c)) {
            // The first call closes any run before this character, leaving start at from; the
            // second then adds the character alone.
            endPiece(from, from);
            endPiece(at, at);
        }
    }
    endPiece(text.size(), text.size());
    return pieces;
}

Piece WidestPiece(TTF_Font& font, std::string_view text) {
    Piece widest;
    for (const std::string_view piece : UnbreakablePieces(text)) {
        // SDL_ttf reads up to a terminating zero, which a view into longer text lacks at its end.
        const std::string terminated(piece);
        int width = 0;
        if (TTF_SizeUTF8(&font, terminated.c_str(), &width, nullptr) == 0 &&
            width > widest.widthPx)
            widest = {piece, width};
    }
    return widest;
}

}  // namespace ww::sdl
