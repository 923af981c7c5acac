/*
 * Resolves a language name and a weight to a font file through fontconfig, which answers with the
 * nearest installed font. Face maps the language to a family and searches only when its cache has
 * no entry. LanguageForScript supplies a language to ask Face for when text needs another script.
 */
#include "app/sdl/font_chooser.h"

#include <iostream>
#include <memory>

#include "app/sdl/scripts.h"
#include "app/sdl/utf8.h"

namespace ww::sdl {
namespace {

using PatternHandle = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
}  // namespace

FontChooser::FontChooser() : config_(FcInitLoadConfigAndFonts()) {}

FontChooser::~FontChooser() {
    if (config_) FcConfigDestroy(config_);
}

std::string_view FontChooser::FamilyFor(std::string_view language) {
    if (language == "Japanese") return "Noto Sans CJK JP";
    if (language == "Korean") return "Noto Sans CJK KR";
    if (language == "ChineseSimplified") return "Noto Sans CJK SC";
    if (language == "ChineseTraditional") return "Noto Sans CJK TC";
    return "Noto Sans";
}

// Hangul settles the answer at once, but kana counts only after the whole text is read: Japanese
// can open with ideographs, and stopping at the first would pick the Chinese face.
std::string_view FontChooser::LanguageForScript(std::string_view utf8) {
    bool kana = false, ideographs = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        if (IsHangul(c)) return "Korean";
        kana = kana || IsKana(c);
        ideographs = ideographs || IsIdeographic(c);
    }
    if (kana) return "Japanese";
    return ideographs ? "ChineseSimplified" : "";
}

const FontFace* FontChooser::Face(std::string_view language, bool bold) {
    const std::string family(FamilyFor(language));
    // The key is the family, so languages set in Noto Sans share an entry. A failed search is kept
    // as an empty optional and not repeated. Map nodes do not move, so returned pointers survive
    // later insertions.
    auto [entry, added] = found_.try_emplace({family, bold});
    if (added) entry->second = Locate(family, bold);
    return entry->second ? &*entry->second : nullptr;
}

std::optional<FontFace> FontChooser::Locate(const std::string& family, bool bold) const {
    if (!config_) return std::nullopt;
    PatternHandle pattern(FcPatternCreate(), FcPatternDestroy);
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    FcPatternAddString(pattern.get(), FC_FAMILY, name);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must precede FcFontMatch, which expects the configuration's rules and the
    // defaults already filled in.
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternHandle match(FcFontMatch(config_, pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        std::cerr << "whiskerwall: no font file for \"" << family << "\"\n";
        return std::nullopt;
    }
    FontFace face{reinterpret_cast<const char*>(file), 0, false};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // A bold request can be answered with a lighter face; anything under demibold is then
    // thickened when drawn.
    face.emboldenSelf = bold && weight < FC_WEIGHT_DEMIBOLD;
    FcChar8* matched = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) == FcResultMatch &&
        family != reinterpret_cast<const char*>(matched))
        std::cerr << "whiskerwall: font \"" << family << "\" is not installed; using \""
                  << matched << "\" (install fonts-noto-core and fonts-noto-cjk)\n";
    return face;
}

}  // namespace ww::sdl
