#include "app/web/canvas_renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/device.h"
#include "platform/dropdown.h"
#include "platform/fill_shape.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/sprite.h"

namespace ww::web {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPlaceholderAlpha = 0.5f;
constexpr float kTrackAlpha = 0.45f;

EM_JS(void, ww_define_picture, (int id, const char* svg, int length), {
    WhiskerwallPage.pictures.define(id, UTF8ToString(svg, length));
});
EM_JS(void, ww_draw, (const float* numbers, int count, const char* bytes, int length), {
    WhiskerwallPage.draw(HEAPF32.subarray(numbers >> 2, (numbers >> 2) + count),
                         HEAPU8.subarray(bytes, bytes + length));
});

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

ww::Rect Centred(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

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

CanvasRenderer::CanvasRenderer(const Resources& resources)
    : resources_(resources), disc_(UnitDisc()) {}

void CanvasRenderer::SetLanguage(std::string_view language) {
    const auto found = std::find(kLanguageNames.begin(), kLanguageNames.end(), language);
    language_ = found == kLanguageNames.end() ? 0
                                              : static_cast<int>(found - kLanguageNames.begin());
}

int CanvasRenderer::Picture(const std::string& name) {
    const auto [entry, added] = pictures_.try_emplace(name, -1);
    if (!added) return entry->second;
    const std::string file = name + ".svg";
    const std::optional<std::string> svg = resources_.ReadText(file);
    if (!svg || svg->empty()) {
        resources_.Report(file, svg ? "is damaged: empty" : "is missing");
        return -1;
    }
    entry->second = nextPicture_++;
    ww_define_picture(entry->second, svg->data(), static_cast<int>(svg->size()));
    return entry->second;
}

void CanvasRenderer::Draw(const Scene& scene, int width, int height) {
    box_ = ScreenFit(width, height);
    list_.Begin(box_, kBarColour, kCanvasColour);
    for (const Node* node : scene.DrawOrder()) DrawNode(scene, *node);
    ww_draw(list_.Numbers().data(), static_cast<int>(list_.Numbers().size()), list_.Bytes().data(),
            static_cast<int>(list_.Bytes().size()));
}

PixelBox CanvasRenderer::ClipBoxOf(const Scene& scene, const Node& node) const {
    const std::optional<ww::Rect> clip = ClipRectFor(node);
    if (!clip) return box_.ScreenArea();
    if (node.GetSpace() == Space::Canvas) return box_.ToPixelBox(*clip);
    const Vec2 a = scene.camera.WorldToScreen({clip->min.x, clip->min.y, 0});
    const Vec2 b = scene.camera.WorldToScreen({clip->max.x, clip->max.y, 0});
    return box_.ToPixelBox(ww::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                  {std::max(a.x, b.x), std::max(a.y, b.y)}});
}

void CanvasRenderer::DrawNode(const Scene& scene, const Node& node) {
    const NodeKind kind = node.Kind();
    if (kind == NodeKind::Node || kind == NodeKind::ScrollStrip || !(node.color.a > 0)) return;
    const PixelBox clip = ClipBoxOf(scene, node);
    if (clip.w <= 0 || clip.h <= 0) return;
    list_.Clip(clip);
    const PixelFrame frame = FrameOf(node, scene.camera, box_);
    switch (kind) {
    case NodeKind::Sprite: {
        const auto& sprite = static_cast<const Sprite&>(node);
        if (sprite.picture.empty()) return;
        if (const int picture = Picture(sprite.picture); picture >= 0)
            list_.Quad(frame, Centred(node.size), node.color, picture, sprite.flipX);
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

void CanvasRenderer::DrawImage(const Image& image, const PixelFrame& frame) {
    int picture = -1;
    if (!image.picture.empty()) {
        picture = Picture(image.picture);
        if (picture < 0) return;
    }
    const ww::Rect rect = Centred(image.size);
    const std::vector<Vec2> shown = FillPolygon(image.fillMethod, image.fillOrigin,
                                                     image.fillClockwise, image.FillAmount());
    if (shown.empty()) return;
    // Bars show a box of the picture, which draws as a cropped copy.
    if (image.fillMethod != FillMethod::Radial360)
        list_.Quad(frame, rect, image.color, picture, false, {shown[0], shown[2]});
    else list_.Fan(frame, rect, image.color, picture, shown);
}

void CanvasRenderer::DrawSlider(const Slider& slider, const PixelFrame& frame) {
    const Vec2 size = slider.size;
    const float filled = size.x * std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    const ww::Rect track = Centred(size);
    list_.Quad(frame, track, WithAlpha(Color::Rgb(kCaptionColour), slider.color.a * kTrackAlpha));
    list_.Quad(frame, {track.min, {track.min.x + filled, track.max.y}}, slider.color);
    // The knob: a dark ring round a disc of the slider's colour, 1.6 times the track high.
    const Vec2 at{track.min.x + filled, 0};
    const float ring = size.y * 0.8f, disc = size.y * 0.62f;
    list_.Fan(frame, {at - Vec2{ring, ring}, at + Vec2{ring, ring}},
              WithAlpha(Color::Rgb(kCaptionColour), slider.color.a), -1, disc_);
    list_.Fan(frame, {at - Vec2{disc, disc}, at + Vec2{disc, disc}}, slider.color, -1, disc_);
}

void CanvasRenderer::DrawText(std::string_view text, const PixelFrame& frame, Vec2 box,
                              float fontSize, bool bold, TextAlign align, Color color) {
    const float xScale = frame.XScale(), yScale = frame.YScale();
    const int pixelSize = static_cast<int>(std::lround(fontSize * yScale));
    if (text.empty() || pixelSize < 1 || !(xScale > 0)) return;
    const int wrap = box.x > 0 ? static_cast<int>(box.x * xScale) : 0;
    list_.Text(frame, box, color, text, {pixelSize, wrap, align, bold, language_});
}

}  // namespace ww::web
