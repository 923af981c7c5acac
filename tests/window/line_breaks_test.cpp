/*
 * Checks UnbreakablePieces, which cuts text where a line may wrap, and WidestPiece, which measures
 * the longest of those pieces in a font. A table fixes the cuts by example. The fixture then lets
 * SDL_ttf wrap real text and looks for the last inked column of the first line, so the cutting
 * rules are held against what the library does.
 */
#include "app/sdl/line_breaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/sdl/font_chooser.h"
#include "app/sdl/sdl_handles.h"
#include "app/sdl/sdl_libraries.h"

namespace ww::sdl {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(LineBreaks, CutsAtSpacesAndLineBreaksAndAroundEveryCjkCharacter) {
    // Runs of separators give no empty pieces, and blank text gives none at all. A no-break space,
    // a hyphen and a slash stay inside their piece. Korean is cut at spaces only, unlike kana and
    // Han characters.
    const struct {
        const char* text;
        Pieces pieces;
    } cases[] = {
        {"Quit the game?", {"Quit", "the", "game?"}},
        {"  two  spaces ", {"two", "spaces"}},
        {"one\nline\r\nmore", {"one", "line", "more"}},
        {"Quitter le jeu\u00a0?", {"Quitter", "le", "jeu\u00a0?"}},
        {"Stage-Clear 1/5", {"Stage-Clear", "1/5"}},
        {"ねこ召喚！", {"ね", "こ", "召", "喚", "！"}},
        {"Whiskerwallを楽しんで", {"Whiskerwall", "を", "楽", "し", "ん", "で"}},
        {"고양이를 소환하세요", {"고양이를", "소환하세요"}},
        {"", {}},
        {" \n ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(UnbreakablePieces(c.text), c.pieces) << c.text;
}

class LineBreaksInFont : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries_.Ready()) << libraries_.Error();
        const FontFace* face = fonts_.Face("English", false);
        ASSERT_NE(face, nullptr);
        font_.reset(TTF_OpenFontIndex(face->file.c_str(), 50, face->index));
        ASSERT_TRUE(font_) << TTF_GetError();
        // Left alignment starts the first line at the left edge, so the column where its ink ends
        // can be compared with a text width.
        TTF_SetFontWrappedAlign(font_.get(), TTF_WRAPPED_ALIGN_LEFT);
    }

    int Width(const std::string& text) {
        int width = 0;
        TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr);
        return width;
    }
    // The rightmost inked column of the first line SDL_ttf wraps `text` into.
    int FirstLineInkEnd(const std::string& text, int wrapPx) {
        const SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(
            font_.get(), text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapPx)));
        if (!surface) return -1;
        int end = -1;
        // One line skip covers the first line only; the minimum keeps the loop inside a surface
        // that is shorter than that.
        const int rows = std::min(surface->h, TTF_FontLineSkip(font_.get()));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const auto* pixel = static_cast<const Uint8*>(surface->pixels) +
                                    y * surface->pitch + x * surface->format->BytesPerPixel;
                Uint32 value = 0;
                // Copies four bytes because blended text surfaces have 32 bits per pixel; memcpy
                // avoids reading through a pointer of another type.
                std::memcpy(&value, pixel, sizeof value);
                Uint8 r, g, b, a;
                SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
                // Blended text has a transparent background, so any alpha above 0 is ink, soft
                // edges included.
                if (a > 0) end = std::max(end, x);
            }
        return end;
    }

    // Declared first so that it outlives font_, which has to be closed before SDL_ttf shuts down.
    SdlLibraries libraries_{0};
    FontChooser fonts_;
    FontHandle font_;
};

// What the pieces claim must be what SDL_ttf does: a line too narrow for "aa", the
// separator and three b's ends after "aa" only where the separator is a break.
TEST_F(LineBreaksInFont, PiecesEndWhereSdlTtfBreaksTheLine) {
    const struct {
        const char* separator;
        bool breaks;
    } cases[] = {{" ", true}, {"\n", true}, {"\u00a0", false}, {"\u202f", false},
                 {"-", false}, {"/", false}};
    for (const auto& c : cases) {
        const std::string text = std::string("aa") + c.separator + "bbbbbbbb";
        EXPECT_EQ(UnbreakablePieces(text).size(), c.breaks ? 2u : 1u) << "'" << c.separator << "'";
        // The text has eight b's but the line has room for three, so it must wrap. At a true break
        // the first line holds "aa" alone; otherwise the word itself is split and ink runs on past
        // "aa".
        const int wrap = Width(std::string("aa") + c.separator + "bbb");
        EXPECT_EQ(FirstLineInkEnd(text, wrap) < Width("aa"), c.breaks)
            << "'" << c.separator << "'";
    }
}

TEST_F(LineBreaksInFont, WidestPieceIsTheLongestWordAsTheFontSetsIt) {
    const Piece widest = WidestPiece(*font_, "a Supercalifragilistic word");
    EXPECT_EQ(widest.text, "Supercalifragilistic");
    EXPECT_EQ(widest.widthPx, Width("Supercalifragilistic"));
    // Text without pieces has a widest width of 0 and is not an error.
    EXPECT_EQ(WidestPiece(*font_, " \n").widthPx, 0);
}

}  // namespace
}  // namespace ww::sdl
