// Draws the whole scene through the page's canvas each frame: the bars of a shape beyond 3:4
// to 9:21, the world through the camera, then the interface canvas, node by node in
// Scene::DrawOrder, by the engine's rules (platform/node_drawing.h). The browser does the
// pixels: it rasterises the SVG pictures at the size they are drawn and sets the text in its
// own fonts, so every glyph of every language shows and no font ships with the page.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/web/draw_list.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/screen_fit.h"

namespace ww::web {

class CanvasRenderer {
public:
    explicit CanvasRenderer(const Resources& resources);

    // The language whose fonts labels use (a kLanguageNames entry).
    void SetLanguage(std::string_view language);
    // Draws `scene` over an output of `width` x `height` pixels.
    void Draw(const Scene& scene, int width, int height);
    // Where the canvas sat in the last frame drawn.
    const ScreenFit& Box() const { return box_; }

private:
    class NodeCalls;  // the drawing calls DrawNodes makes

    // The page's number for a picture, handing its SVG over the first time; -1 when the
    // picture cannot be had (reported once).
    int Picture(const std::string& name);

    const Resources& resources_;
    DrawList list_;
    ScreenFit box_;
    int language_ = 0;
    std::unordered_map<std::string, int> pictures_;
    int nextPicture_ = 0;
};

}  // namespace ww::web
