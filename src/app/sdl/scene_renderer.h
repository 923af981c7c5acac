// Draws the whole scene into the renderer's output each frame: the bars (only on shapes
// beyond 3:4 and 9:21), the
// world through the camera, then the interface canvas, node by node in Scene::DrawOrder.
//
// Rules: a node's colour tints its picture or text and its alpha is that node's opacity
// alone (the engine has no group opacity, so parents do not fade their children). An
// Image with no picture paints its rectangle in its colour, so panel masks and bars need
// no art; a picture that is missing draws nothing. Nodes under scroll strips are clipped
// to the strips' viewports, and everything to the screen. Label sizes are in the node's
// own units (canvas pixels on the interface) and text is rasterised at the drawn size,
// smaller where it would not fit its box (TextCache::GetFitted).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/sdl/font_chooser.h"
#include "platform/screen_fit.h"
#include "app/sdl/painter.h"
#include "app/sdl/picture_cache.h"
#include "app/sdl/text_cache.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/slider.h"

namespace ww::sdl {

// How text of `fontSize` units in a box `boxWidth` units wide is set where a unit is `scale`
// output pixels across and down: the size rounded to whole pixels, the box's width the wrap.
TextStyle BoxTextStyle(std::string_view language, float fontSize, float boxWidth, bool bold,
                       TextAlign align, Vec2 scale);

class SceneRenderer {
public:
    static constexpr unsigned kBarColour = 0x1b1724;
    static constexpr unsigned kCanvasColour = 0x3d3352;
    static constexpr unsigned kCaptionColour = 0x2b2233;

    SceneRenderer(SDL_Renderer& renderer, const Resources& resources);

    // The language whose font labels use (a kLanguageNames entry).
    void SetLanguage(std::string_view language);
    const std::string& Language() const { return language_; }

    // Draws `scene` over the renderer's whole output; does not present.
    void Draw(const Scene& scene);
    // How the canvas filled the output in the last frame drawn (the output size before any).
    const ScreenFit& Fit() const { return box_; }

private:
    void DrawNode(const Scene& scene, const Node& node);
    void DrawImage(const Image& image, const PixelFrame& frame);
    void DrawSlider(const Slider& slider, const PixelFrame& frame);
    void DrawText(std::string_view text, const PixelFrame& frame, Vec2 box, float fontSize,
                  bool bold, TextAlign align, Color color);
    void SetDrawColour(unsigned rgb);
    // The output pixels a node may paint: its strips' viewports, or the screen.
    PixelBox ClipBoxOf(const Scene& scene, const Node& node) const;

    SDL_Renderer& renderer_;
    Painter painter_;
    FontChooser fonts_;
    PictureCache pictures_;
    TextCache texts_;
    std::string language_ = "English";
    ScreenFit box_;
    const std::vector<Vec2> disc_;  // the slider's knob
};

}  // namespace ww::sdl
