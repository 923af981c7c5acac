/*
 * Draws a scene by fitting the screen area to the current output, painting the background, then
 * letting DrawNodes walk the nodes and call back through NodeCalls. Those calls pass pictures and
 * shapes to the caches and the painter, and text is first rasterised and then placed in its box.
 * The fit is computed before any node is drawn and stays readable afterwards.
 */
#include "app/sdl/scene_renderer.h"

#include "platform/node_drawing.h"

namespace ww::sdl {

TextStyle BoxTextStyle(std::string_view language, float fontSize, float boxWidth, bool bold,
                       TextAlign align, Vec2 scale) {
    const BoxText set = BoxTextOf(fontSize, boxWidth, bold, align, scale);
    return {language, set.bold, set.pixelSize, set.wrapPx, set.align};
}

// The adapter DrawNodes draws through. Being nested, it can reach the renderer's private painter
// and caches; it holds only a reference and lives for one Draw.
class SceneRenderer::NodeCalls {
public:
    explicit NodeCalls(SceneRenderer& renderer) : r_(renderer) {}

    SDL_Texture* Picture(const std::string& name, Vec2 drawnPx) {
        return r_.pictures_.Get(name, drawnPx);
    }
    void Clip(PixelBox box) { r_.painter_.Clip(box); }
    void Quad(SDL_Texture* texture, const PixelFrame& frame, ww::Rect rect, Color color,
              bool flipX, ww::Rect part) {
        r_.painter_.Rect(texture, frame, rect, color, flipX, part);
    }
    void Fan(SDL_Texture* texture, const PixelFrame& frame, ww::Rect rect,
             const std::vector<Vec2>& unitFan, Color color) {
        r_.painter_.Fan(texture, frame, rect, unitFan, color);
    }
    void Text(std::string_view text, const PixelFrame& frame, Vec2 box, const BoxText& set,
              Color color);

private:
    SceneRenderer& r_;
};

void SceneRenderer::NodeCalls::Text(std::string_view text, const PixelFrame& frame, Vec2 box,
                                    const BoxText& set, Color color) {
    const float xScale = frame.XScale(), yScale = frame.YScale();
    const TextStyle style{r_.language_, set.bold, set.pixelSize, set.wrapPx, set.align};
    // Rounded down to whole pixels, so a box 40.9 pixels high offers the text 40.
    const int heightPx = box.y > 0 ? static_cast<int>(box.y * yScale) : 0;
    const TextImage* image = r_.texts_.GetFitted(text, style, heightPx);
    if (!image) return;
    // The block in local units: centred vertically, placed across by the alignment.
    const Vec2 local{image->width / xScale, image->height / yScale};
    // Local x runs from the box's centre. An image 200 pixels wide at scale 2 is 100 units; in a
    // box of 300 it starts at -150, 50 or -50 for left, right or centre.
    const float left = set.align == TextAlign::Left    ? -box.x / 2
                       : set.align == TextAlign::Right ? box.x / 2 - local.x
                                                       : -local.x / 2;
    const ww::Rect rect{{left, -local.y / 2}, {left + local.x, local.y / 2}};
    // True when the node is neither turned nor mirrored; yAxis.y is negative because local y goes
    // up and output y goes down. Only then can the text be copied pixel for pixel, from its
    // top-left corner at max.y.
    const bool upright = frame.xAxis.y == 0 && frame.yAxis.x == 0 && frame.xAxis.x > 0 &&
                         frame.yAxis.y < 0;
    if (upright)
        r_.painter_.Blit(*image->texture, frame.Apply({rect.min.x, rect.max.y}), image->width,
                         image->height, color);
    else r_.painter_.Rect(image->texture.get(), frame, rect, color);
}

// texts_ receives fonts_, which the class declares earlier, so the fonts are built first and
// destroyed last; keep that order.
SceneRenderer::SceneRenderer(SDL_Renderer& renderer, const Resources& resources)
    : renderer_(renderer),
      painter_(renderer),
      pictures_(renderer, resources),
      texts_(renderer, fonts_) {}

void SceneRenderer::SetLanguage(std::string_view language) { language_ = language; }

void SceneRenderer::Draw(const Scene& scene) {
    int w = 0, h = 0;
    // Asked for on every frame, so a resized window is picked up by the next Draw.
    SDL_GetRendererOutputSize(&renderer_, &w, &h);
    box_ = ScreenFit(w, h);
    painter_.ResetClip();
    // The bars, when there are any, and the screen's own colour: clears and an opaque
    // fill, which cost far less than blending on software renderers.
    const PixelBox area = box_.ScreenArea();
    // With bars, the clear paints the whole output in the bar colour and the fill covers the
    // screen area; without them the clear alone does the job.
    const bool bars = area.w < w || area.h < h;
    SetDrawColour(bars ? kBarColour : kCanvasColour);
    SDL_RenderClear(&renderer_);
    if (bars) {
        const SDL_Rect canvas{area.x, area.y, area.w, area.h};
        SetDrawColour(kCanvasColour);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&renderer_, &canvas);
    }
    // Set back before the nodes are drawn, so that flat colours with partial alpha blend.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    NodeCalls calls(*this);
    DrawNodes(scene, box_, calls);
    painter_.ResetClip();
}

// Takes red, green and blue from the top byte down, the casts dropping higher bits: 0x102030
// becomes 16, 32, 48.
void SceneRenderer::SetDrawColour(unsigned rgb) {
    SDL_SetRenderDrawColor(&renderer_, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255);
}

}  // namespace ww::sdl
