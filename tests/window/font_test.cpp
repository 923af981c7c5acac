/*
 * Checks how FontChooser gets from a language or a piece of text to a font family and file, and
 * whether those files hold the letters needed. The family and script tests use static lookups
 * only. The others ask a FontChooser for real faces, so they pass only where it finds the Noto
 * fonts, and the last one opens each face with SDL_ttf and looks up its sample one code point at a
 * time.
 */
#include "app/sdl/font_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sdl/sdl_handles.h"
#include "app/sdl/sdl_libraries.h"
#include "app/sdl/utf8.h"
#include "platform/device.h"

namespace ww::sdl {
namespace {

// A line of every language the game is translated into, with the letters it needs most.
struct Sample {
    const char* language;
    const char* text;
};
// Needs one row per entry of kLanguageNames: the last test compares the two lengths, so a new
// language fails there until it gets a line here.
constexpr Sample kSamples[] = {
    {"English", "Summon cats, merge them!"},
    {"Korean", "고양이를 소환하고 합치세요"},
    {"Japanese", "ねこを召喚して合体させよう"},
    {"ChineseSimplified", "召唤猫咪并合成它们"},
    {"ChineseTraditional", "召喚貓咪並合成牠們"},
    {"German", "Katzen beschwören – größer!"},
    {"French", "Invoquez des chats, fusionnez-les à l'été"},
    {"Spanish", "¡Invoca gatos y fusiónalos!"},
    {"Portuguese", "Invoque gatos e funda-os, ação!"},
    {"Russian", "Призывайте котов и объединяйте их"},
    {"Italian", "Evoca gatti e uniscili, è facile"},
    {"Vietnamese", "Triệu hồi mèo và hợp nhất chúng"},
    {"Indonesian", "Panggil kucing dan gabungkan mereka"},
};

TEST(FontChooser, NamesTheFamilyOfEachLanguage) {
    EXPECT_EQ(FontChooser::FamilyFor("Japanese"), "Noto Sans CJK JP");
    EXPECT_EQ(FontChooser::FamilyFor("Korean"), "Noto Sans CJK KR");
    EXPECT_EQ(FontChooser::FamilyFor("ChineseSimplified"), "Noto Sans CJK SC");
    EXPECT_EQ(FontChooser::FamilyFor("ChineseTraditional"), "Noto Sans CJK TC");
    for (const char* latin : {"English", "Russian", "Vietnamese", "German", "Indonesian"})
        EXPECT_EQ(FontChooser::FamilyFor(latin), "Noto Sans") << latin;
}

TEST(FontChooser, FindsTheLanguageForAScriptItsFontLacks) {
    EXPECT_EQ(FontChooser::LanguageForScript("한국어"), "Korean");
    // Japanese and Chinese share many Han characters, so the kana in this text are what mark it as
    // Japanese.
    EXPECT_EQ(FontChooser::LanguageForScript("日本語 にほんご"), "Japanese");
    EXPECT_EQ(FontChooser::LanguageForScript("简体中文"), "ChineseSimplified");
    // An empty result means no CJK font is called for: Cyrillic and Vietnamese letters are in
    // plain Noto Sans.
    EXPECT_EQ(FontChooser::LanguageForScript("Русский, Tiếng Việt"), "");
}

TEST(FontChooser, TakesTheCjkFaceOfTheLanguageFromTheCollection) {
    FontChooser fonts;
    const struct {
        const char* language;
        // The four faces sit in one collection file and differ by index. A wrong index could still
        // show every letter, but in the shapes of another region.
        int index;
    } faces[] = {{"Japanese", 0}, {"Korean", 1}, {"ChineseSimplified", 2}, {"ChineseTraditional", 3}};
    for (const auto& f : faces) {
        const FontFace* face = fonts.Face(f.language, false);
        ASSERT_NE(face, nullptr) << f.language;
        EXPECT_NE(face->file.find("NotoSansCJK"), std::string::npos) << face->file;
        EXPECT_EQ(face->index, f.index) << f.language;
    }
}

TEST(FontChooser, BoldUsesTheBoldFileWhenThereIsOne) {
    FontChooser fonts;
    const FontFace* regular = fonts.Face("English", false);
    // The first pointer is read again after this call, so a face must stay valid when another one
    // is asked for.
    const FontFace* bold = fonts.Face("English", true);
    ASSERT_TRUE(regular && bold);
    EXPECT_NE(regular->file.find("NotoSans-Regular"), std::string::npos) << regular->file;
    EXPECT_NE(bold->file.find("NotoSans-Bold"), std::string::npos) << bold->file;
    // With a true bold file, thickening the strokes as well would make the text bold twice.
    EXPECT_FALSE(bold->emboldenSelf);
}

TEST(FontChooser, EveryLanguagesFontShowsEveryLetterOfItsText) {
    // Declared before the font handles so that they are closed first. No SDL subsystem is asked
    // for, as reading glyph tables needs no window.
    SdlLibraries libraries(0);
    ASSERT_TRUE(libraries.Ready()) << libraries.Error();
    FontChooser fonts;
    ASSERT_EQ(std::size(kSamples), kLanguageNames.size());
    for (const Sample& sample : kSamples) {
        for (bool bold : {false, true}) {
            const FontFace* face = fonts.Face(sample.language, bold);
            ASSERT_NE(face, nullptr) << sample.language;
            // The index matters as much as the file, because a collection opened without it gives
            // its first face.
            const FontHandle font(TTF_OpenFontIndex(face->file.c_str(), 20, face->index));
            ASSERT_TRUE(font) << face->file;
            const std::string_view text = sample.text;
            for (size_t at = 0; at < text.size();) {
                const size_t start = at;
                // Moves at past one whole character, so start to at is its byte range for the
                // failure message; a Korean syllable, for example, moves it by three.
                const char32_t c = NextCodePoint(text, at);
                EXPECT_TRUE(c == ' ' || TTF_GlyphIsProvided32(font.get(), c))
                    << sample.language << (bold ? " bold" : "") << " lacks '"
                    << text.substr(start, at - start) << "'";
            }
        }
    }
}

}  // namespace
}  // namespace ww::sdl
