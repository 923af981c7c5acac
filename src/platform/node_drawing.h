// How every front end draws a scene: the nodes in Scene::DrawOrder, each clipped to its
// strips' viewports (or the screen) and placed through its PixelFrame, by one set of rules.
//
// Rules: a node's colour tints its picture or text and its alpha is that node's opacity
// alone (the engine has no group opacity, so parents do not fade their children). An
// Image with no picture paints its rectangle in its colour, so panel masks and bars need
// no art; a picture that is missing draws nothing. Nodes under scroll strips are clipped
// to the strips' viewports, and everything to the screen. Label sizes are in the node's
// own units (canvas pixels on the interface).
//
// A front end supplies only the drawing calls, as a painter with
//
//   Handle Picture(const std::string& name, Vec2 drawnPx)
//       the picture ready to draw at about that many output pixels; a Handle that tests
//       false when it cannot be had. A value-initialised Handle paints flat colour.
//   void Clip(PixelBox box)
//   void Quad(Handle, const PixelFrame&, Rect rect, Color, bool flipX, Rect part)
//       `part` of the rectangle's unit square (v up), and of the picture: a bar's fill.
//   void Fan(Handle, const PixelFrame&, Rect rect, const std::vector<Vec2>& unitFan, Color)
//       the part of `rect` a fan over points of its unit square covers.
//   void Text(std::string_view, const PixelFrame&, Vec2 box, const BoxText&, Color)
//       never called with empty text or a size under one pixel.
//
// The walk is a template so each front end's calls inline; it allocates nothing per node
// beyond what the nodes' fills and field texts need.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dropdown.h"
#include "platform/fill_shape.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/pixel_frame.h"
#include "platform/scene.h"
#include "platform/screen_fit.h"
#include "platform/slider.h"
#include "platform/sprite.h"

namespace ww {

// The bars beyond 3:4 and 9:21, and the screen under everything.
inline constexpr unsigned kBarColour = 0x1b1724;
inline constexpr unsigned kCanvasColour = 0x3d3352;
// Captions and texts of dropdowns and input fields, a slider's track and its knob's ring.
inline constexpr unsigned kCaptionColour = 0x2b2233;

// Text of `fontSize` units in a box set where a unit is `scale` output pixels across and
// down: the size rounded to whole pixels, the box's width the wrap (none for no width).
struct BoxText {
    int pixelSize = 0;
    int wrapPx = 0;
    TextAlign align = TextAlign::Centre;
    bool bold = false;
};
BoxText BoxTextOf(float fontSize, float boxWidth, bool bold, TextAlign align, Vec2 scale);

// The output pixels a node may paint: its strips' viewports, or the screen.
PixelBox NodeClipBox(const Scene& scene, const Node& node, const ScreenFit& box);
// What an input field shows: its text, or its placeholder faded while empty and idle, with
// a caret while typing.
std::string FieldShownText(const InputField& field);
Color FieldTextColor(const InputField& field);
// A round knob as a fan over the unit square.
const std::vector<Vec2>& KnobDisc();
// A slider's track: the caption colour at this share of the slider's opacity.
inline constexpr float kKnobTrackAlpha = 0.45f;

namespace node_drawing {

// What a painter hands back for a picture; a value-initialised one paints flat colour.
template <typename P>
using PictureOf =
    decltype(std::declval<P&>().Picture(std::declval<const std::string&>(), Vec2{}));

inline Rect Centred(Vec2 size) { return {size * -0.5f, size * 0.5f}; }
inline Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
inline Vec2 DrawnPx(const PixelFrame& frame, Vec2 size) {
    return {frame.XScale() * size.x, frame.YScale() * size.y};
}

template <typename P>
void DrawText(P& painter, std::string_view text, const PixelFrame& frame, Vec2 box,
              float fontSize, bool bold, TextAlign align, Color color) {
    const float xScale = frame.XScale(), yScale = frame.YScale();
    const BoxText set = BoxTextOf(fontSize, box.x, bold, align, {xScale, yScale});
    if (text.empty() || set.pixelSize < 1 || !(xScale > 0)) return;
    painter.Text(text, frame, box, set, color);
}

template <typename P>
void DrawImage(P& painter, const Image& image, const PixelFrame& frame) {
    PictureOf<P> picture{};
    if (!image.picture.empty()) {
        picture = painter.Picture(image.picture, DrawnPx(frame, image.size));
        if (!picture) return;
    }
    const Rect rect = Centred(image.size);
    const std::vector<Vec2> shown = FillPolygon(image.fillMethod, image.fillOrigin,
                                                image.fillClockwise, image.FillAmount());
    if (shown.empty()) return;
    // Bars show a box of the picture, which draws as a cropped copy.
    if (image.fillMethod != FillMethod::Radial360)
        painter.Quad(picture, frame, rect, image.color, false, Rect{shown[0], shown[2]});
    else painter.Fan(picture, frame, rect, shown, image.color);
}

template <typename P>
void DrawSlider(P& painter, const Slider& slider, const PixelFrame& frame) {
    const PictureOf<P> flat{};
    const Vec2 size = slider.size;
    const float filled = size.x * std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    const Rect track = Centred(size);
    const Color dark = Color::Rgb(kCaptionColour);
    painter.Quad(flat, frame, track, WithAlpha(dark, slider.color.a * kKnobTrackAlpha), false,
                 Rect{{0, 0}, {1, 1}});
    painter.Quad(flat, frame, Rect{track.min, {track.min.x + filled, track.max.y}},
                 slider.color, false, Rect{{0, 0}, {1, 1}});
    // The knob: a dark ring round a disc of the slider's colour, 1.6 times the track high.
    const Vec2 at{track.min.x + filled, 0};
    const float ring = size.y * 0.8f, disc = size.y * 0.62f;
    painter.Fan(flat, frame, Rect{at - Vec2{ring, ring}, at + Vec2{ring, ring}}, KnobDisc(),
                WithAlpha(dark, slider.color.a));
    painter.Fan(flat, frame, Rect{at - Vec2{disc, disc}, at + Vec2{disc, disc}}, KnobDisc(),
                slider.color);
}

template <typename P>
void DrawNode(P& painter, const Scene& scene, const Node& node, const ScreenFit& box) {
    const NodeKind kind = node.Kind();
    if (kind == NodeKind::Node || kind == NodeKind::ScrollStrip || !(node.color.a > 0)) return;
    const PixelBox clip = NodeClipBox(scene, node, box);
    if (clip.w <= 0 || clip.h <= 0) return;
    painter.Clip(clip);
    const PixelFrame frame = FrameOf(node, scene.camera, box);
    switch (kind) {
    case NodeKind::Sprite: {
        const auto& sprite = static_cast<const Sprite&>(node);
        if (sprite.picture.empty()) return;
        if (const auto picture = painter.Picture(sprite.picture, DrawnPx(frame, node.size)))
            painter.Quad(picture, frame, Centred(node.size), node.color, sprite.flipX,
                         Rect{{0, 0}, {1, 1}});
        return;
    }
    case NodeKind::Label: {
        const auto& label = static_cast<const Label&>(node);
        DrawText(painter, label.text, frame, node.size, label.fontSize, label.bold, label.align,
                 node.color);
        return;
    }
    case NodeKind::Image:
    case NodeKind::Button: DrawImage(painter, static_cast<const Image&>(node), frame); return;
    case NodeKind::Dropdown: {
        const auto& dropdown = static_cast<const Dropdown&>(node);
        DrawImage(painter, dropdown, frame);
        DrawText(painter, dropdown.Caption(), frame, node.size, dropdown.fontSize, false,
                 TextAlign::Centre, WithAlpha(Color::Rgb(kCaptionColour), node.color.a));
        return;
    }
    case NodeKind::InputField: {
        const auto& field = static_cast<const InputField&>(node);
        DrawImage(painter, field, frame);
        DrawText(painter, FieldShownText(field), frame, node.size, field.fontSize, false,
                 TextAlign::Centre, FieldTextColor(field));
        return;
    }
    case NodeKind::Slider: DrawSlider(painter, static_cast<const Slider&>(node), frame); return;
    case NodeKind::Node:
    case NodeKind::ScrollStrip: return;
    }
}

}  // namespace node_drawing

// Draws every node of `scene` through `painter` over the output `box` describes.
template <typename P>
void DrawNodes(const Scene& scene, const ScreenFit& box, P& painter) {
    for (const Node* node : scene.DrawOrder()) node_drawing::DrawNode(painter, scene, *node, box);
}

}  // namespace ww
