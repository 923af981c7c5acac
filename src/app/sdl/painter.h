// The few SDL drawing calls the scene needs: a node's rectangle, textured or flat, and any
// fan-shaped part of it (fills), placed through the node's PixelFrame; and the clip
// rectangle. Plain rectangles take SDL_RenderCopyEx; slanted ones and fills SDL_RenderGeometry.
#pragma once

#include <optional>
#include <vector>

#include "app/sdl/sdl_handles.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/pixel_frame.h"
#include "platform/screen_fit.h"

namespace ww::sdl {

class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer_(renderer) {}

    SDL_Renderer& Renderer() const { return renderer_; }

    // `rect` is in the node's local units. A null texture paints flat colour. The colour
    // tints the texture and its alpha is the opacity. `part` (of the rectangle's unit
    // square, v up) draws only that part of the rectangle and of the texture: a bar's fill.
    void Rect(SDL_Texture* texture, const PixelFrame& frame, ww::Rect rect, Color color,
              bool flipX = false, ww::Rect part = {{0, 0}, {1, 1}});
    // A texture at its own size with its top-left corner on the whole pixel nearest
    // `topLeftPx`: text, which blurs when it lands between pixels.
    void Blit(SDL_Texture& texture, Vec2 topLeftPx, int width, int height, Color color);
    // The part of `rect` that a fan over `unitFan` (points of the rectangle's unit square,
    // v up) covers, with the texture mapped over the whole rectangle.
    void Fan(SDL_Texture* texture, const PixelFrame& frame, ww::Rect rect,
             const std::vector<Vec2>& unitFan, Color color, bool flipX = false);

    // Limits drawing to `box`; nothing outside it is touched until the next call.
    void Clip(PixelBox box);
    // Forgets the clip state, for a frame that starts with none set.
    void ResetClip();

private:
    SDL_Renderer& renderer_;
    std::optional<PixelBox> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ww::sdl
