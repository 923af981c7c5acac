// Picks the typeface for the game's text by language name: Noto Sans for the Latin,
// Cyrillic and Vietnamese languages, the Noto Sans CJK face of the language for Japanese,
// Korean and the two Chinese scripts. Fonts are found through fontconfig, once each.
#pragma once

#include <fontconfig/fontconfig.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ww::sdl {

struct FontFace {
    std::string file;
    int index = 0;               // the face inside a collection (.ttc)
    bool emboldenSelf = false;  // no bold face was found: draw the regular one bold
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

class FontChooser {
public:
    FontChooser();
    ~FontChooser();
    FontChooser(const FontChooser&) = delete;
    FontChooser& operator=(const FontChooser&) = delete;

    // The family the text of `language` (a kLanguageNames entry) is set in.
    static std::string_view FamilyFor(std::string_view language);
    // For text the language's own font cannot show: the language whose CJK face can
    // (Korean for Hangul, Japanese for kana, Simplified Chinese for other ideographs), or
    // empty when the text has none of those.
    static std::string_view LanguageForScript(std::string_view utf8);

    // The face for `language`; null when fontconfig finds no font file at all.
    const FontFace* Face(std::string_view language, bool bold);

private:
    std::optional<FontFace> Locate(const std::string& family, bool bold) const;

    FcConfig* config_;
    std::map<std::pair<std::string, bool>, std::optional<FontFace>> found_;
};

}  // namespace ww::sdl
