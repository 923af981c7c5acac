// Draws the whole scene through the page's canvas each frame: the bars of a shape beyond 3:4
// to 9:21, the world through the camera, then the interface canvas, node by node in
// Scene::DrawOrder, by the same rules as the window front end. The browser does the pixels: it rasterises the SVG
// pictures at the size they are drawn and sets the text in its own fonts, so every glyph of
// every language shows and no font ships with the page.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/web/draw_list.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/slider.h"

namespace ww::web {

class CanvasRenderer {
public:
    static constexpr unsigned kBarColour = 0x1b1724;
    static constexpr unsigned kCanvasColour = 0x3d3352;
    static constexpr unsigned kCaptionColour = 0x2b2233;

    explicit CanvasRenderer(const Resources& resources);

    // The language whose fonts labels use (a kLanguageNames entry).
    void SetLanguage(std::string_view language);
    // Draws `scene` over an output of `width` x `height` pixels.
    void Draw(const Scene& scene, int width, int height);
    // Where the canvas sat in the last frame drawn.
    const ScreenFit& Box() const { return box_; }

private:
    void DrawNode(const Scene& scene, const Node& node);
    void DrawImage(const Image& image, const PixelFrame& frame);
    void DrawSlider(const Slider& slider, const PixelFrame& frame);
    void DrawText(std::string_view text, const PixelFrame& frame, Vec2 box, float fontSize,
                  bool bold, TextAlign align, Color color);
    PixelBox ClipBoxOf(const Scene& scene, const Node& node) const;
    // The page's number for a picture, handing its SVG over the first time; -1 when the
    // picture cannot be had (reported once).
    int Picture(const std::string& name);

    const Resources& resources_;
    DrawList list_;
    ScreenFit box_;
    int language_ = 0;
    std::unordered_map<std::string, int> pictures_;
    int nextPicture_ = 0;
    const std::vector<Vec2> disc_;  // the slider's knob
};

}  // namespace ww::web
