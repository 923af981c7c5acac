/*
 * Draws text into white textures and keeps them in a cache keyed by text and style. Get looks a
 * key up and, on a miss, has Render pick a face, size its font, draw a surface and upload it.
 * GetFitted first searches for a size that fits, and its trials go through the same cache. Each
 * font face is opened once and then resized and restyled in place, so its settings hold only until
 * the next call that uses it.
 */
#include "app/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>

#include "app/sdl/line_breaks.h"
#include "app/sdl/utf8.h"

namespace ww::sdl {
namespace {

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Centre: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The size a font is first opened at when only its glyph list is wanted.
constexpr int kProbeSize = 16;

}  // namespace

// Owned keys hash through their view, so a lookup needs no string copies. The bits of the numbers
// may overlap; Equal settles such collisions.
std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.language));
    mix(static_cast<std::size_t>(k.pixelSize) << 20 ^ static_cast<std::size_t>(k.wrapPx) << 2 ^
        static_cast<std::size_t>(k.align) << 1 ^ static_cast<std::size_t>(k.bold));
    return h;
}

// Both references must outlive the cache.
TextCache::TextCache(SDL_Renderer& renderer, FontChooser& fonts, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), images_(budgetBytes) {}

const TextImage* TextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    // Clamping comes before the lookup, so sizes 0 and 1 share one entry.
    const KeyView key{text,
                      style.language,
                      style.bold,
                      std::clamp(style.pixelSize, 1, kMaxPixelSize),
                      std::max(style.wrapPx, 0),
                      style.align};
    // A failed render is kept too, without a texture, so it gives null again here instead of being
    // retried.
    if (TextImage* hit = images_.Find(key)) return hit->texture ? hit : nullptr;
    TextImage image = Render(key);
    // Four bytes a pixel plus a flat 64, so an entry without pixels still counts: 200 by 50 costs
    // 40064.
    const std::size_t cost = static_cast<std::size_t>(image.width) * image.height * 4 + 64;
    TextImage& kept = images_.Insert(
        {std::string(key.text), std::string(key.language), key.bold, key.pixelSize, key.wrapPx,
         key.align},
        std::move(image), cost);
    return kept.texture ? &kept : nullptr;
}

const TextImage* TextCache::GetFitted(std::string_view text, const TextStyle& style,
                                     int heightPx) {
    TextStyle fitted = style;
    fitted.pixelSize = FittedPixelSize(text, style, heightPx);
    return Get(text, fitted);
}

// Walks down from the wanted size until Fits agrees. From 32 the floor is 19.2 rounded up to 20,
// and the sizes are 32, 30, 28, 26, 24, 22, 20. The floor itself is returned untested, so the text
// may still overflow there.
int TextCache::FittedPixelSize(std::string_view text, const TextStyle& style, int heightPx) {
    const int wanted = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    if (text.empty() || (style.wrapPx <= 0 && heightPx <= 0)) return wanted;
    std::string key(text);
    key += '\0';
    key += style.language;
    for (const int part : {static_cast<int>(style.bold), wanted, style.wrapPx,
                           static_cast<int>(style.align), heightPx})
        key += "\0" + std::to_string(part);
    if (const auto found = fitted_.find(key); found != fitted_.end()) return found->second;
    // Each step a little smaller: whole pixels at small sizes, about 5 % at large ones.
    const int smallest = std::max(1, static_cast<int>(std::ceil(wanted * kMinTextShare)));
    int size = wanted;
    while (size > smallest) {
        TextStyle trial = style;
        trial.pixelSize = size;
        if (Fits(text, trial, heightPx)) break;
        size = std::max(smallest, std::min(size - 1, static_cast<int>(size * 0.95f)));
    }
    if (fitted_.size() > 8192) fitted_.clear();  // a bound; the sizes are quick to find again
    fitted_.emplace(std::move(key), size);
    return size;
}

// The word width is checked first because it needs no rendering. Without a font or an image the
// answer is true, since shrinking would not help.
bool TextCache::Fits(std::string_view text, const TextStyle& style, int heightPx) {
    TTF_Font* font = FontFor(text, style);
    if (!font) return true;
    if (style.wrapPx > 0 && WidestPiece(*font, text).widthPx > style.wrapPx) return false;
    if (heightPx <= 0) return true;
    const TextImage* image = Get(text, style);
    return !image || image->height <= heightPx;
}

TTF_Font* TextCache::FontFor(std::string_view text, const TextStyle& style) {
    const FontFace* face = FaceFor(text, style.language, style.bold);
    TTF_Font* font = face ? Font(*face, std::clamp(style.pixelSize, 1, kMaxPixelSize)) : nullptr;
    if (!font) return nullptr;
    // Set on each call, because bold and normal text can share one open font and would inherit the
    // other's style.
    TTF_SetFontStyle(font, style.bold && face->emboldenSelf ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return font;
}

TextImage TextCache::Render(const KeyView& key) {
    TTF_Font* font =
        FontFor(key.text, {key.language, key.bold, key.pixelSize, key.wrapPx, key.align});
    if (!font) return {};
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    const std::string text(key.text);
    const SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(key.wrapPx)));
    if (!surface) return {};
    TextImage image{TextureHandle(SDL_CreateTextureFromSurface(&renderer_, surface.get())),
                    surface->w, surface->h};
    if (image.texture) SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
    return image;
}

// Falls back to the face for the text's script only when the language's own lacks a character;
// that second face is not checked.
const FontFace* TextCache::FaceFor(std::string_view text, std::string_view language, bool bold) {
    const FontFace* own = fonts_.Face(language, bold);
    if (own && ShowsAll(*own, text)) return own;
    const std::string_view script = FontChooser::LanguageForScript(text);
    if (script.empty() || script == language) return own;
    const FontFace* other = fonts_.Face(script, bold);
    return other ? other : own;
}

bool TextCache::ShowsAll(const FontFace& face, std::string_view text) {
    TTF_Font* font = Font(face);
    if (!font) return false;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        // Spaces and control characters such as newlines need no glyph, so they never rule a face
        // out.
        if (c > 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
    }
    return true;
}

TTF_Font* TextCache::Font(const FontFace& face, int pixelSize) {
    // A font that fails to open keeps its empty entry, so it is tried and reported once.
    auto [entry, added] = open_.try_emplace({face.file, face.index});
    OpenFont& open = entry->second;
    if (added) {
        open.pixelSize = pixelSize > 0 ? pixelSize : kProbeSize;
        open.font.reset(TTF_OpenFontIndex(face.file.c_str(), open.pixelSize, face.index));
        if (!open.font)
            std::cerr << "whiskerwall: cannot open font " << face.file << " (face " << face.index
                      << "): " << TTF_GetError() << "\n";
    }
    // The recorded size changes only when the resize succeeds, so it matches the font's real size.
    if (open.font && pixelSize > 0 && pixelSize != open.pixelSize &&
        TTF_SetFontSize(open.font.get(), pixelSize) == 0)
        open.pixelSize = pixelSize;
    return open.font.get();
}

}  // namespace ww::sdl
