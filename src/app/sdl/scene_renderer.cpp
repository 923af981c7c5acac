#include "app/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/dropdown.h"
#include "platform/fill_shape.h"
#include "platform/input_field.h"
#include "platform/sprite.h"

namespace ww::sdl {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPlaceholderAlpha = 0.5f;
constexpr float kTrackAlpha = 0.45f;

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

ww::Rect Centred(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

// A round knob as a fan over the unit square.
std::vector<Vec2> UnitDisc() {
    constexpr int kSides = 28;
    std::vector<Vec2> points{{0.5f, 0.5f}};
    for (int i = 0; i <= kSides; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kSides;
        points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return points;
}

}  // namespace

TextStyle BoxTextStyle(std::string_view language, float fontSize, float boxWidth, bool bold,
                       TextAlign align, Vec2 scale) {
    return {language, bold, static_cast<int>(std::lround(fontSize * scale.y)),
            boxWidth > 0 ? static_cast<int>(boxWidth * scale.x) : 0, align};
}

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, const Resources& resources)
    : renderer_(renderer),
      painter_(renderer),
      pictures_(renderer, resources),
      texts_(renderer, fonts_),
      disc_(UnitDisc()) {}

void SceneRenderer::SetLanguage(std::string_view language) { language_ = language; }

void SceneRenderer::Draw(const Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&renderer_, &w, &h);
    box_ = ScreenFit(w, h);
    painter_.ResetClip();
    // The bars, when there are any, and the screen's own colour: clears and an opaque
    // fill, which cost far less than blending on software renderers.
    const PixelBox area = box_.ScreenArea();
    const bool bars = area.w < w || area.h < h;
    SetDrawColour(bars ? kBarColour : kCanvasColour);
    SDL_RenderClear(&renderer_);
    if (bars) {
        const SDL_Rect canvas{area.x, area.y, area.w, area.h};
        SetDrawColour(kCanvasColour);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&renderer_, &canvas);
    }
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    for (const Node* node : scene.DrawOrder()) DrawNode(scene, *node);
    painter_.ResetClip();
}

void SceneRenderer::SetDrawColour(unsigned rgb) {
    SDL_SetRenderDrawColor(&renderer_, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255);
}

PixelBox SceneRenderer::ClipBoxOf(const Scene& scene, const Node& node) const {
    const std::optional<ww::Rect> clip = ClipRectFor(node);
    if (!clip) return box_.ScreenArea();
    if (node.GetSpace() == Space::Canvas) return box_.ToPixelBox(*clip);
    const Vec2 a = scene.camera.WorldToScreen({clip->min.x, clip->min.y, 0});
    const Vec2 b = scene.camera.WorldToScreen({clip->max.x, clip->max.y, 0});
    return box_.ToPixelBox(ww::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                  {std::max(a.x, b.x), std::max(a.y, b.y)}});
}

void SceneRenderer::DrawNode(const Scene& scene, const Node& node) {
    const NodeKind kind = node.Kind();
    if (kind == NodeKind::Node || kind == NodeKind::ScrollStrip || !(node.color.a > 0)) return;
    const PixelBox clip = ClipBoxOf(scene, node);
    if (clip.w <= 0 || clip.h <= 0) return;
    painter_.Clip(clip);
    const PixelFrame frame = FrameOf(node, scene.camera, box_);
    switch (kind) {
    case NodeKind::Sprite: {
        const auto& sprite = static_cast<const Sprite&>(node);
        if (sprite.picture.empty()) return;
        const Vec2 drawn{frame.XScale() * node.size.x, frame.YScale() * node.size.y};
        if (SDL_Texture* texture = pictures_.Get(sprite.picture, drawn))
            painter_.Rect(texture, frame, Centred(node.size), node.color, sprite.flipX);
        return;
    }
    case NodeKind::Label: {
        const auto& label = static_cast<const Label&>(node);
        DrawText(label.text, frame, node.size, label.fontSize, label.bold, label.align, node.color);
        return;
    }
    case NodeKind::Image:
    case NodeKind::Button: DrawImage(static_cast<const Image&>(node), frame); return;
    case NodeKind::Dropdown: {
        const auto& dropdown = static_cast<const Dropdown&>(node);
        DrawImage(dropdown, frame);
        DrawText(dropdown.Caption(), frame, node.size, dropdown.fontSize, false, TextAlign::Centre,
                 WithAlpha(Color::Rgb(kCaptionColour), node.color.a));
        return;
    }
    case NodeKind::InputField: {
        const auto& field = static_cast<const InputField&>(node);
        DrawImage(field, frame);
        const bool empty = field.Text().empty();
        const std::string shown = (empty && !field.Editing() ? field.placeholder : field.Text()) +
                                  (field.Editing() ? "|" : "");
        const float alpha = empty && !field.Editing() ? kPlaceholderAlpha : 1;
        DrawText(shown, frame, node.size, field.fontSize, false, TextAlign::Centre,
                 WithAlpha(Color::Rgb(kCaptionColour), node.color.a * alpha));
        return;
    }
    case NodeKind::Slider: DrawSlider(static_cast<const Slider&>(node), frame); return;
    case NodeKind::Node:
    case NodeKind::ScrollStrip: return;
    }
}

void SceneRenderer::DrawImage(const Image& image, const PixelFrame& frame) {
    SDL_Texture* texture = nullptr;
    if (!image.picture.empty()) {
        const Vec2 drawn{frame.XScale() * image.size.x, frame.YScale() * image.size.y};
        texture = pictures_.Get(image.picture, drawn);
        if (!texture) return;
    }
    const ww::Rect rect = Centred(image.size);
    const std::vector<Vec2> shown = FillPolygon(image.fillMethod, image.fillOrigin,
                                                image.fillClockwise, image.FillAmount());
    if (shown.empty()) return;
    // Bars show a box of the picture, which draws as a cropped copy.
    if (image.fillMethod != FillMethod::Radial360)
        painter_.Rect(texture, frame, rect, image.color, false, {shown[0], shown[2]});
    else painter_.Fan(texture, frame, rect, shown, image.color);
}

void SceneRenderer::DrawSlider(const Slider& slider, const PixelFrame& frame) {
    const Vec2 size = slider.size;
    const float filled = size.x * std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    const ww::Rect track = Centred(size);
    painter_.Rect(nullptr, frame, track,
                  WithAlpha(Color::Rgb(kCaptionColour), slider.color.a * kTrackAlpha));
    painter_.Rect(nullptr, frame, {track.min, {track.min.x + filled, track.max.y}}, slider.color);
    // The knob: a dark ring round a disc of the slider's colour, 1.6 times the track high.
    const Vec2 at{track.min.x + filled, 0};
    const float ring = size.y * 0.8f, disc = size.y * 0.62f;
    painter_.Fan(nullptr, frame, {at - Vec2{ring, ring}, at + Vec2{ring, ring}}, disc_,
                 WithAlpha(Color::Rgb(kCaptionColour), slider.color.a));
    painter_.Fan(nullptr, frame, {at - Vec2{disc, disc}, at + Vec2{disc, disc}}, disc_,
                 slider.color);
}

void SceneRenderer::DrawText(std::string_view text, const PixelFrame& frame, Vec2 box,
                             float fontSize, bool bold, TextAlign align, Color color) {
    const float xScale = frame.XScale(), yScale = frame.YScale();
    const TextStyle style = BoxTextStyle(language_, fontSize, box.x, bold, align, {xScale, yScale});
    if (text.empty() || style.pixelSize < 1 || !(xScale > 0)) return;
    const int heightPx = box.y > 0 ? static_cast<int>(box.y * yScale) : 0;
    const TextImage* image = texts_.GetFitted(text, style, heightPx);
    if (!image) return;
    // The block in local units: centred vertically, placed across by the alignment.
    const Vec2 local{image->width / xScale, image->height / yScale};
    const float left = align == TextAlign::Left    ? -box.x / 2
                       : align == TextAlign::Right ? box.x / 2 - local.x
                                                   : -local.x / 2;
    const ww::Rect rect{{left, -local.y / 2}, {left + local.x, local.y / 2}};
    const bool upright = frame.xAxis.y == 0 && frame.yAxis.x == 0 && frame.xAxis.x > 0 &&
                         frame.yAxis.y < 0;
    if (upright)
        painter_.Blit(*image->texture, frame.Apply({rect.min.x, rect.max.y}), image->width,
                      image->height, color);
    else painter_.Rect(image->texture.get(), frame, rect, color);
}

}  // namespace ww::sdl
