/*
 * Draws tinted rectangles, images and triangle fans through an SDL renderer, with a PixelFrame
 * turning their coordinates into output pixels. Rect uses SDL's plain fill and copy calls where
 * they can express the shape and hands the rest to Fan. Blit skips the frame and takes output
 * pixels directly. Clip remembers the last box set, so the renderer's clip must be changed only
 * through Clip and ResetClip.
 */
#include "app/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace ww::sdl {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

void Painter::Rect(SDL_Texture* texture, const PixelFrame& frame, ww::Rect rect, Color color,
                   bool flipX, ww::Rect part) {
    const SDL_Color tint = ToSdl(color);
    // Alpha that rounds to zero would draw nothing, so the work is skipped.
    if (tint.a == 0) return;
    const Vec2 extent = rect.max - rect.min;
    const ww::Rect drawn{{rect.min.x + part.min.x * extent.x, rect.min.y + part.min.y * extent.y},
                         {rect.min.x + part.max.x * extent.x, rect.min.y + part.max.y * extent.y}};
    const Vec2 centre = frame.Apply((drawn.min + drawn.max) * 0.5f);
    const float w = frame.XScale() * (drawn.max.x - drawn.min.x);
    const float h = frame.YScale() * (drawn.max.y - drawn.min.y);
    if (!(w > 0 && h > 0)) return;
    // A mirrored frame is the same rectangle turned the other way and flipped.
    const bool mirrored = frame.Mirrored();
    // The flip already reverses the x axis, so the angle is taken from its opposite. An axis of
    // (-1, 0) in a mirrored frame gives angle 0 plus a flip, not a half turn.
    const Vec2 along = mirrored ? frame.xAxis * -1 : frame.xAxis;
    const double angle = std::atan2(along.y, along.x) * kRadToDeg;
    const bool turned = std::abs(angle) > 0.01;
    // SDL's fill cannot rotate and its copy cannot skew. The corners stay in units of the whole
    // rect, because Fan derives both positions and texture coordinates from them.
    if (!frame.Rectangular() || (!texture && turned)) {
        const std::vector<Vec2> corners{{part.min.x, part.min.y}, {part.max.x, part.min.y},
                                        {part.max.x, part.max.y}, {part.min.x, part.max.y}};
        Fan(texture, frame, rect, corners, color, flipX);
        return;
    }
    // The box is laid out unturned around the centre, since SDL_RenderCopyExF with a null centre
    // rotates about the middle of the box.
    const SDL_FRect box{centre.x - w / 2, centre.y - h / 2, w, h};
    if (!texture) {
        SDL_SetRenderDrawColor(&renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(&renderer_, &box);
        return;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // A mirrored frame and flipX cancel each other out.
    const bool flip = mirrored != flipX;
    const bool whole = part == ww::Rect{{0, 0}, {1, 1}};
    SDL_Rect source{};
    if (!whole) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // Texture rows run down, and a flipped picture shows its right side on the left.
        const float u0 = flipX ? 1 - part.max.x : part.min.x;
        const float u1 = flipX ? 1 - part.min.x : part.max.x;
        // With flipX, a part of 0 to 0.25 on a texture 200 wide reads u 0.75 to 1, so x is 150 and
        // the width 50. Thin parts still read at least one texel.
        source = {static_cast<int>(std::lround(u0 * tw)),
                  static_cast<int>(std::lround((1 - part.max.y) * th)),
                  std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                  std::max(1, static_cast<int>(std::lround((part.max.y - part.min.y) * th)))};
    }
    const SDL_Rect* from = whole ? nullptr : &source;
    if (!flip && !turned) SDL_RenderCopyF(&renderer_, texture, from, &box);
    else
        SDL_RenderCopyExF(&renderer_, texture, from, &box, angle, nullptr,
                          flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// The position is rounded to whole pixels, so a texture drawn at its own size maps texel to pixel
// without blurring.
void Painter::Blit(SDL_Texture& texture, Vec2 topLeftPx, int width, int height, Color color) {
    const SDL_Color tint = ToSdl(color);
    if (tint.a == 0) return;
    SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&texture, tint.a);
    const SDL_Rect box{static_cast<int>(std::lround(topLeftPx.x)),
                       static_cast<int>(std::lround(topLeftPx.y)), width, height};
    SDL_RenderCopy(&renderer_, &texture, nullptr, &box);
}

void Painter::Fan(SDL_Texture* texture, const PixelFrame& frame, ww::Rect rect,
                  const std::vector<Vec2>& unitFan, Color color, bool flipX) {
    const SDL_Color tint = ToSdl(color);
    if (tint.a == 0 || unitFan.size() < 3) return;
    const Vec2 extent = rect.max - rect.min;
    vertices_.clear();
    indices_.clear();
    for (const Vec2 uv : unitFan) {
        const Vec2 at = frame.Apply({rect.min.x + uv.x * extent.x, rect.min.y + uv.y * extent.y});
        // SDL_RenderGeometry ignores the texture's colour and alpha modulation, so the tint
        // travels in each vertex. flipX turns only the picture, not the shape.
        vertices_.push_back({{at.x, at.y}, tint, {flipX ? 1 - uv.x : uv.x, 1 - uv.y}});
    }
    // Every triangle starts at point 0, so five points give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::Clip(PixelBox box) {
    if (clip_ == box) return;
    clip_ = box;
    const SDL_Rect rect{box.x, box.y, box.w, box.h};
    SDL_RenderSetClipRect(&renderer_, &rect);
}

// Unlike Clip, this calls SDL every time, which brings the remembered box and the renderer back
// into step.
void Painter::ResetClip() {
    clip_.reset();
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

}  // namespace ww::sdl
