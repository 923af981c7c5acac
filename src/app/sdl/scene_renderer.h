// Draws the whole scene into the renderer's output each frame: the bars (only on shapes
// beyond 3:4 and 9:21), the
// world through the camera, then the interface canvas, node by node in Scene::DrawOrder, by
// the engine's rules (platform/node_drawing.h). Text is rasterised at the drawn size, smaller
// where it would not fit its box (TextCache::GetFitted).
#pragma once

#include <string>
#include <string_view>

#include "app/sdl/font_chooser.h"
#include "platform/screen_fit.h"
#include "app/sdl/painter.h"
#include "app/sdl/picture_cache.h"
#include "app/sdl/text_cache.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace ww::sdl {

// How text of `fontSize` units in a box `boxWidth` units wide is set where a unit is `scale`
// output pixels across and down (BoxTextOf), in `language`.
TextStyle BoxTextStyle(std::string_view language, float fontSize, float boxWidth, bool bold,
                       TextAlign align, Vec2 scale);

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer& renderer, const Resources& resources);

    // The language whose font labels use (a kLanguageNames entry).
    void SetLanguage(std::string_view language);
    const std::string& Language() const { return language_; }

    // Draws `scene` over the renderer's whole output; does not present.
    void Draw(const Scene& scene);
    // How the canvas filled the output in the last frame drawn (the output size before any).
    const ScreenFit& Fit() const { return box_; }

private:
    class NodeCalls;  // the drawing calls DrawNodes makes

    void SetDrawColour(unsigned rgb);

    SDL_Renderer& renderer_;
    Painter painter_;
    FontChooser fonts_;
    PictureCache pictures_;
    TextCache texts_;
    std::string language_ = "English";
    ScreenFit box_;
};

}  // namespace ww::sdl
