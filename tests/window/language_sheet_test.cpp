/*
 * Draws one sample line per language through the real renderer and checks that each leaves enough
 * ink on the canvas. A single label is reused: language and text are set, the scene is drawn, and
 * the strip around the label is copied to its row of a sheet before the next draw replaces it. The
 * sheet is saved as a PNG at the end.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "app/sdl/scene_renderer.h"
#include "platform/node_drawing.h"
#include "window/software_canvas.h"

namespace ww::sdl {
namespace {

// A line in every language the game speaks, each drawn by the renderer in its own language.
struct Line {
    // Handed to SetLanguage as it stands, so it must be a name the renderer knows.
    const char* language;
    const char* text;
};
constexpr Line kLines[] = {
    {"English", "Summon cats and merge them!"},
    {"Korean", "고양이를 소환하고 합치세요!"},
    {"Japanese", "ねこを召喚して合体させよう！"},
    {"ChineseSimplified", "召唤猫咪，合成更强的猫！"},
    {"ChineseTraditional", "召喚貓咪，合成更強的貓！"},
    {"German", "Beschwöre Katzen – größer, stärker!"},
    {"French", "Invoquez des chats, fusionnez-les !"},
    {"Spanish", "¡Invoca gatos y fusiónalos!"},
    {"Portuguese", "Invoque gatos e junte-os, ação!"},
    {"Russian", "Призывайте котов, объединяйте!"},
    {"Italian", "Evoca gatti e uniscili, è facile!"},
    {"Vietnamese", "Triệu hồi mèo và hợp nhất chúng!"},
    {"Indonesian", "Panggil kucing dan gabungkan!"},
};
// Height of one strip in window pixels. The label is 110 canvas units high, 55 pixels at the half
// scale used here, so it fits with a little to spare.
constexpr int kBandPx = 60;

class LanguageSheet : public SoftwareCanvas {};

// Draws each line through the whole renderer and stacks the bands into one picture, kept
// in the test's temporary folder for the eye (docs/screenshots/languages.png).
TEST_F(LanguageSheet, EveryLanguageDrawsItsLineInItsOwnFont) {
    Resources resources;
    SceneRenderer renderer(Renderer(), resources);
    Scene scene;
    Label& label = scene.Canvas().Add<Label>("line");
    label.localPosition = {540, 960, 0};
    label.size = {1040, 110};
    label.fontSize = 56;
    label.bold = true;
    label.color = Color::Rgb(0xfff4d6);

    const int rows = static_cast<int>(std::size(kLines));
    // 13 lines of 60 pixels give a sheet of 540x780.
    const SurfaceHandle sheet(
        SDL_CreateRGBSurfaceWithFormat(0, 540, rows * kBandPx, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(sheet);
    for (int i = 0; i < rows; ++i) {
        // Must come before the draw: Chinese and Japanese share code points, so the text alone
        // does not tell which font it needs.
        renderer.SetLanguage(kLines[i].language);
        label.text = kLines[i].text;
        renderer.Draw(scene);
        // Rows 450 to 510 around the middle of the canvas, 32,400 pixels in all. A failure here
        // does not stop the loop, so the other languages still reach the sheet.
        EXPECT_GT(CountOther(0, 480 - kBandPx / 2, 540, 480 + kBandPx / 2, kCanvasColour),
                  400)
            << kLines[i].language;
        SDL_Rect band{0, 480 - kBandPx / 2, 540, kBandPx};
        SDL_Rect at{0, i * kBandPx, 540, kBandPx};
        ASSERT_EQ(SDL_BlitSurface(&Surface(), &band, sheet.get(), &at), 0) << SDL_GetError();
    }
    const std::string file = ::testing::TempDir() + "whiskerwall-languages.png";
    EXPECT_EQ(IMG_SavePNG(sheet.get(), file.c_str()), 0) << IMG_GetError();
}

}  // namespace
}  // namespace ww::sdl
