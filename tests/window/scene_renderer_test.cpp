/*
 * Draws small scenes into a memory surface and reads pixels back to check colours, tints, fills,
 * rotation, clipping, letterboxing and text. Tests place canvas nodes in reference units with y
 * up, draw, then probe output pixels with y down. On the default 540x960 surface a canvas point
 * (x, y) lands on pixel (x / 2, 960 - y / 2), so the usual centre (540, 960) is pixel (270, 480).
 * Probes sit just inside and outside an expected edge, so changing a node's size or position means
 * working out its probes again.
 */
#include "app/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_io.h"
#include "platform/node_drawing.h"
#include "platform/scroll_strip.h"
#include "platform/sprite.h"
#include "window/software_canvas.h"

namespace ww::sdl {
namespace {

// Compared directly with Pixel(), so both must be in its 0xRRGGBB form.
constexpr std::uint32_t kBars = kBarColour;
constexpr std::uint32_t kCanvas = kCanvasColour;

// An assets folder with one white square picture.
std::filesystem::path PictureFolder() {
    // The name is fixed, so tests share the folder; create_directories accepts one that already
    // exists.
    const auto folder = std::filesystem::path(::testing::TempDir()) / "ww-renderer-assets";
    std::filesystem::create_directories(folder / "Sprite");
    // White leaves a tint unchanged when multiplied by it, so tests can expect the node's exact
    // colour.
    WriteFileAtomically(folder / "Sprite/white.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                        "<rect width=\"64\" height=\"64\" fill=\"#ffffff\"/></svg>");
    return folder;
}

class SceneRendererTest : public SoftwareCanvas {
protected:
    SceneRendererTest() : resources_(PictureFolder()) {}

    // An interface image with no picture; the canvas is 540x960 pixels, half the reference.
    Image& Box(Node& parent, Vec2 at, Vec2 size, unsigned rgb) {
        Image& image = parent.Add<Image>("box");
        image.localPosition = {at.x, at.y, 0};
        image.size = size;
        image.color = Color::Rgb(rgb);
        return image;
    }

    void Draw() {
        // Built at the first draw, after SetUp has checked that the SDL renderer exists, then kept
        // so that later draws in a test go through the same object.
        if (!renderer_) renderer_ = std::make_unique<SceneRenderer>(Renderer(), resources_);
        renderer_->Draw(scene_);
    }

    Resources resources_;
    Scene scene_;
    // Hides the base class's private member of the same name. Declared last, it is destroyed
    // first, while the scene, the resources and the SDL renderer still exist.
    std::unique_ptr<SceneRenderer> renderer_;
};

TEST_F(SceneRendererTest, AnImageWithoutAPicturePaintsItsRectangleInItsColour) {
    Box(scene_.Canvas(), {540, 960}, {200, 100}, 0x0000ff);
    Draw();
    EXPECT_EQ(Pixel(270, 480), 0x0000ffu);
    EXPECT_EQ(Pixel(270 + 49, 480 + 24), 0x0000ffu);
    // The box is 100x50 output pixels, so its edges lie 50 across and 25 down from the centre: 49
    // and 24 are inside, 52 and 27 outside.
    EXPECT_EQ(Pixel(270 + 52, 480), kCanvas);
    EXPECT_EQ(Pixel(270, 480 + 27), kCanvas);
}

TEST_F(SceneRendererTest, AlphaIsEachNodesOwnNotMultipliedByItsParents) {
    Image& parent = Box(scene_.Canvas(), {540, 960}, {100, 100}, 0xff0000);
    parent.color.a = 0;
    Box(parent, {0, 0}, {40, 40}, 0x00ff00);
    Image& half = Box(scene_.Canvas(), {200, 200}, {100, 100}, 0xffffff);
    half.color.a = 0.5f;
    Draw();
    EXPECT_EQ(Pixel(270, 480), 0x00ff00u);  // the child of an invisible parent shows fully
    // 20 pixels out is past the child's edge at 10 but within the parent's at 25, so only the
    // invisible parent covers it.
    EXPECT_EQ(Pixel(270 + 20, 480), kCanvas);
    const std::uint32_t blended = Pixel(100, 860);
    // Pixel() leaves the top byte zero, so the shift yields red alone; half-opaque white should
    // give the mean of 255 and the canvas's red, give or take rounding.
    EXPECT_NEAR(static_cast<int>(blended >> 16), (255 + (kCanvas >> 16)) / 2, 2);
}

TEST_F(SceneRendererTest, PicturesAreTintedByTheNodeColour) {
    Image& image = Box(scene_.Canvas(), {540, 960}, {300, 300}, 0xff8000);
    image.picture = "Sprite/white";
    Draw();
    EXPECT_EQ(Pixel(270, 480), 0xff8000u);
}

TEST_F(SceneRendererTest, AMissingPictureDrawsNothingAndIsReportedOnce) {
    Image& image = Box(scene_.Canvas(), {540, 960}, {300, 300}, 0xffffff);
    image.picture = "Sprite/not_drawn_yet";
    ::testing::internal::CaptureStderr();
    Draw();
    Draw();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Pixel(270, 480), kCanvas);
    const size_t first = said.find("Sprite/not_drawn_yet");
    ASSERT_NE(first, std::string::npos) << said;
    // The search starts after the line of the first report, so only a second report can match.
    EXPECT_EQ(said.find("missing picture", said.find('\n', first)), std::string::npos) << said;
}

TEST_F(SceneRendererTest, WorldSpritesDrawThroughTheCameraUnderTheCanvas) {
    Sprite& sprite = scene_.World().Add<Sprite>("cat");
    sprite.picture = "Sprite/white";
    sprite.localPosition = {1, 1, 0};  // 40 output pixels per world unit here
    sprite.size = {0.5f, 0.5f};
    sprite.color = Color::Rgb(0x00ffff);
    Draw();
    EXPECT_EQ(Pixel(270 + 40, 480 - 40), 0x00ffffu);
    // The sprite is 0.5 * 40 = 20 pixels wide, so it ends 10 from its centre and 30 is clear of
    // it.
    EXPECT_EQ(Pixel(270 + 40 + 30, 480 - 40), kCanvas);
    // Canvas (620, 1040) is pixel (310, 440), the sprite's centre, so the box must cover it.
    Box(scene_.Canvas(), {540 + 80, 960 + 80}, {60, 60}, 0xff00ff);
    Draw();
    EXPECT_EQ(Pixel(270 + 40, 480 - 40), 0xff00ffu);
}

TEST_F(SceneRendererTest, HorizontalFillsShowOnlyTheirShare) {
    Image& bar = Box(scene_.Canvas(), {540, 960}, {400, 40}, 0xffff00);
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(0.5f);
    Draw();
    // The whole bar spans x 170 to 370; half filled from the left it stops at 270, so 220 is
    // painted and 320 is not.
    EXPECT_EQ(Pixel(270 - 50, 480), 0xffff00u);
    EXPECT_EQ(Pixel(270 + 50, 480), kCanvas);
}

TEST_F(SceneRendererTest, RadialFillsSweepFromTheirOrigin) {
    Image& dial = Box(scene_.Canvas(), {540, 960}, {400, 400}, 0xffffff);
    dial.picture = "Sprite/white";
    dial.fillMethod = FillMethod::Radial360;
    dial.fillOrigin = FillOrigin::Top;
    dial.fillClockwise = true;
    dial.SetFillAmount(0.25f);
    Draw();
    // A quarter turn clockwise from the top covers 0 to 90 degrees; this probe lies at 45, and all
    // three are well within the dial's 100-pixel half-width.
    EXPECT_EQ(Pixel(270 + 50, 480 - 50), 0xffffffu);  // top right quarter
    EXPECT_EQ(Pixel(270 - 50, 480 - 50), kCanvas);
    EXPECT_EQ(Pixel(270 + 50, 480 + 50), kCanvas);
}

TEST_F(SceneRendererTest, RotationTurnsTheRectangle) {
    Image& bar = Box(scene_.Canvas(), {540, 960}, {400, 40}, 0xff0000);
    bar.localRotationDeg = 90;
    Draw();
    // Turned, the 200x20 pixel bar reaches 100 up but only 10 sideways.
    EXPECT_EQ(Pixel(270, 480 - 80), 0xff0000u);
    EXPECT_EQ(Pixel(270 + 80, 480), kCanvas);
}

TEST_F(SceneRendererTest, ScrollStripsClipWhatIsUnderThem) {
    auto& strip = scene_.Canvas().Add<ScrollStrip>("strip");
    strip.localPosition = {540, 960, 0};
    strip.size = {400, 400};
    Box(strip.Content(), {0, 0}, {1000, 1000}, 0xff0000);
    Draw();
    // The strip's edge is 100 pixels from the centre, while the box inside would reach 250 without
    // clipping.
    EXPECT_EQ(Pixel(270 + 90, 480), 0xff0000u);
    EXPECT_EQ(Pixel(270 + 110, 480), kCanvas);
}

class LetterboxedRendererTest : public SoftwareCanvas {
protected:
    // A wide window: the 1080x1920 canvas fits by height at 600 / 1920 = 0.3125, making it 337.5
    // pixels wide with bars of about 231 on each side.
    LetterboxedRendererTest() : SoftwareCanvas(800, 600) {}
};

TEST_F(LetterboxedRendererTest, BarsFrameTheCanvasAndNothingDrawsOnThem) {
    Resources resources(PictureFolder());
    Scene scene;
    Image& wide = scene.Canvas().Add<Image>("wide");
    wide.localPosition = {540, 960, 0};
    // About 1562 output pixels at that scale, wider than the window, so it would cover both bars
    // if it were not clipped.
    wide.size = {5000, 100};
    wide.color = Color::Rgb(0x00ff00);
    SceneRenderer renderer(Renderer(), resources);
    renderer.Draw(scene);
    EXPECT_EQ(Pixel(5, 300), kBars);
    EXPECT_EQ(Pixel(795, 300), kBars);
    EXPECT_EQ(Pixel(400, 300), 0x00ff00u);
    EXPECT_EQ(Pixel(400, 100), kCanvas);
}

TEST_F(SceneRendererTest, LabelsDrawTheirTextInTheirColourInsideTheirBox) {
    Label& label = scene_.Canvas().Add<Label>("title");
    label.text = "Whiskerwall";
    label.localPosition = {540, 960, 0};
    label.size = {800, 120};
    label.fontSize = 80;
    label.color = Color::Rgb(0xff0000);
    Draw();
    // The region is exactly the label's box, 400x60 output pixels; the two checks below start 30
    // pixels above and below it.
    EXPECT_GT(CountOther(70, 450, 470, 510, kCanvas), 500);
    EXPECT_EQ(CountOther(0, 0, 540, 420, kCanvas), 0);
    EXPECT_EQ(CountOther(0, 540, 540, 960, kCanvas), 0);
}

TEST_F(SceneRendererTest, LongLabelsWrapAtTheirWidth) {
    Label& label = scene_.Canvas().Add<Label>("tip");
    label.text = "Merge two equal cats to make a stronger one";
    label.localPosition = {540, 960, 0};
    label.size = {400, 0};
    label.fontSize = 40;
    Draw();
    // Wrapped into lines no wider than 200 output pixels, so several rows tall.
    EXPECT_EQ(CountOther(0, 0, 165, 960, kCanvas), 0);
    // The box spans x 170 to 370; these side checks allow 5 pixels of slack.
    EXPECT_EQ(CountOther(375, 0, 540, 960, kCanvas), 0);
    // Ink both above row 450 and below row 510 spans at least 60 rows, too many for a single line
    // of 20-pixel text.
    EXPECT_GT(CountOther(170, 420, 370, 450, kCanvas), 0);
    EXPECT_GT(CountOther(170, 510, 370, 540, kCanvas), 0);
}

TEST_F(SceneRendererTest, TextInAnotherScriptFallsBackToAFontThatHasIt) {
    Label& label = scene_.Canvas().Add<Label>("language");
    label.text = "한국어";
    label.localPosition = {540, 960, 0};
    label.size = {600, 100};
    label.fontSize = 60;
    Draw();  // in English, whose font has no Hangul
    const int inked = CountOther(120, 440, 420, 520, kCanvas);
    EXPECT_GT(inked, 300);
}

}  // namespace
}  // namespace ww::sdl
