/*
 * Checks which font TextCache picks for a text and language, and that FontFor and Get agree on its
 * size.
 */
#include "app/sdl/text_cache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "window/software_canvas.h"

namespace ww::sdl {
namespace {

class TextCacheTest : public SoftwareCanvas {
protected:
    void SetUp() override {
        SoftwareCanvas::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this test
        // Renderer() could dereference null.
        if (!HasFatalFailure()) texts_.emplace(Renderer(), fonts_);
    }
    std::string FamilyFor(std::string_view text, std::string_view language) {
        TTF_Font* font = texts_->FontFor(text, {language, false, 40});
        return font ? TTF_FontFaceFamilyName(font) : "";
    }

    FontChooser fonts_;
    // Filled in SetUp, once the renderer is known to exist. Declared after fonts_, so it is
    // destroyed before the chooser it was given.
    std::optional<TextCache> texts_;
};

TEST_F(TextCacheTest, FontForIsTheLanguagesOwnUnlessItLacksACharacter) {
    EXPECT_EQ(FamilyFor("Cats", "English"), "Noto Sans");
    EXPECT_EQ(FamilyFor("Русский, Tiếng Việt", "French"), "Noto Sans");
    EXPECT_EQ(FamilyFor("고양이", "English"), "Noto Sans CJK KR");
    EXPECT_EQ(FamilyFor("日本語", "German"), "Noto Sans CJK SC");
    EXPECT_EQ(FamilyFor("Cats", "Korean"), "Noto Sans CJK KR");
}

TEST_F(TextCacheTest, FontForSetsTheSizeThatGetDrawsAt) {
    // Two sizes in turn, so a font left at the first size would fail the second round.
    for (int size : {20, 60}) {
        TTF_Font* font = texts_->FontFor("Cats", {"English", false, size});
        ASSERT_NE(font, nullptr);
        const int lineHeight = TTF_FontHeight(font);
        const TextImage* image = texts_->Get("Cats", {"English", false, size});
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->height, lineHeight) << size;
    }
}

}  // namespace
}  // namespace ww::sdl
