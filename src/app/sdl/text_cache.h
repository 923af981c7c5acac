// Turns label text into textures with SDL_ttf, in the font of the current language, and
// keeps the recent ones: a texture is made once per text, language, size, weight, wrap
// width and alignment, drawn white so that any colour can tint it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/sdl/font_chooser.h"
#include "app/sdl/lru_cache.h"
#include "app/sdl/sdl_handles.h"
#include "platform/label.h"

namespace ww::sdl {

struct TextStyle {
    std::string_view language;  // a kLanguageNames entry
    bool bold = false;
    int pixelSize = 40;  // output pixels
    int wrapPx = 0;      // word-wrap width in output pixels; 0 breaks only at newlines
    TextAlign align = TextAlign::Centre;  // of the lines inside the block
};

struct TextImage {
    TextureHandle texture;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 48u << 20;
    static constexpr int kMaxPixelSize = 400;

    // TTF_Init must have run.
    TextCache(SDL_Renderer& renderer, FontChooser& fonts,
              std::size_t budgetBytes = kDefaultBudgetBytes);

    // The text as a white image; null for empty text or when no font can be had.
    const TextImage* Get(std::string_view text, const TextStyle& style);
    // The text as large as it fits a box `heightPx` tall and the style's wrap wide: at the
    // style's size when it fits, else smaller, so that no word is cut across lines and no
    // line falls out of the box, but never below kMinTextShare of the size (a translation
    // that still does not fit must be shortened). A height of 0 leaves the lines unchecked.
    const TextImage* GetFitted(std::string_view text, const TextStyle& style, int heightPx);
    // The size GetFitted sets `text` in.
    int FittedPixelSize(std::string_view text, const TextStyle& style, int heightPx);
    static constexpr float kMinTextShare = 0.6f;
    // The font Get sets `text` in at the style's size and weight: the language's own, or
    // the CJK face that shows every character when that one cannot; null when there is none.
    // It is shared, so it stays as set only until the next call.
    TTF_Font* FontFor(std::string_view text, const TextStyle& style);

private:
    struct KeyView {
        std::string_view text;
        std::string_view language;
        bool bold;
        int pixelSize;
        int wrapPx;
        TextAlign align;
        friend bool operator==(const KeyView&, const KeyView&) = default;
    };
    struct Key {
        std::string text;
        std::string language;
        bool bold;
        int pixelSize;
        int wrapPx;
        TextAlign align;
        KeyView View() const { return {text, language, bold, pixelSize, wrapPx, align}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.View()); }
    };
    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const { return View(a) == View(b); }
        static KeyView View(const KeyView& k) { return k; }
        static KeyView View(const Key& k) { return k.View(); }
    };
    struct OpenFont {
        FontHandle font;
        int pixelSize = 0;
    };

    TextImage Render(const KeyView& key);
    // The face that shows every character of `text`, preferring the language's own.
    const FontFace* FaceFor(std::string_view text, std::string_view language, bool bold);
    // The face opened at `pixelSize` (0: at whatever size it has), or null.
    TTF_Font* Font(const FontFace& face, int pixelSize = 0);
    bool ShowsAll(const FontFace& face, std::string_view text);

    bool Fits(std::string_view text, const TextStyle& style, int heightPx);

    SDL_Renderer& renderer_;
    FontChooser& fonts_;
    std::map<std::pair<std::string, int>, OpenFont> open_;
    // The sizes found by FittedPixelSize, by text, style and height.
    std::map<std::string, int> fitted_;
    LruCache<Key, TextImage, Hash, Equal> images_;
};

}  // namespace ww::sdl
