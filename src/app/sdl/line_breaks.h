// Where SDL_ttf may end a wrapped line: at a space or a line break, or, when the line holds
// none, after whatever character fills it. The fit checks use it to tell lines that broke
// between words from a word that had to be cut.
#pragma once

#include <SDL_ttf.h>

#include <string_view>
#include <vector>

namespace ww::sdl {

// The pieces of `text` a wrapped line must not be cut inside: the runs between spaces and
// line breaks (a no-break space joins), with every kana, ideograph and full-width sign a
// piece of its own, as those scripts break between any two characters.
std::vector<std::string_view> UnbreakablePieces(std::string_view text);

struct Piece {
    std::string_view text;
    int widthPx = 0;
};
// The widest of those pieces set in `font`; an empty piece when the text has none.
Piece WidestPiece(TTF_Font& font, std::string_view text);

}  // namespace ww::sdl
