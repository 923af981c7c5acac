/*
 * Works out what a node's drawing needs before a painter is called: its clip box in output pixels,
 * its text's pixel size and wrap, and what an input field shows. Field text and colour share one
 * placeholder test, so they cannot disagree.
 */
#include "platform/node_drawing.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPlaceholderAlpha = 0.5f;

// The centre, then 29 rim points for 28 sides: the last repeats the first to close the fan.
std::vector<Vec2> UnitDisc() {
    constexpr int kSides = 28;
    std::vector<Vec2> points{{0.5f, 0.5f}};
    for (int i = 0; i <= kSides; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kSides;
        points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return points;
}

bool ShowsPlaceholder(const InputField& field) { return field.Text().empty() && !field.Editing(); }

}  // namespace

// Height follows the vertical scale and wrap the horizontal one: size 40 at 0.5 gives 20 pixels.
BoxText BoxTextOf(float fontSize, float boxWidth, bool bold, TextAlign align, Vec2 scale) {
    return {static_cast<int>(std::lround(fontSize * scale.y)),
            boxWidth > 0 ? static_cast<int>(boxWidth * scale.x) : 0, align, bold};
}

PixelBox NodeClipBox(const Scene& scene, const Node& node, const ScreenFit& box) {
    const std::optional<Rect> clip = ClipRectFor(node);
    if (!clip) return box.ScreenArea();
    if (node.GetSpace() == Space::Canvas) return box.ToPixelBox(*clip);
    // The corners are sorted again after the camera, since a flipped axis would swap minimum and
    // maximum.
    const Vec2 a = scene.camera.WorldToScreen({clip->min.x, clip->min.y, 0});
    const Vec2 b = scene.camera.WorldToScreen({clip->max.x, clip->max.y, 0});
    return box.ToPixelBox(Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                               {std::max(a.x, b.x), std::max(a.y, b.y)}});
}

std::string FieldShownText(const InputField& field) {
    return (ShowsPlaceholder(field) ? field.placeholder : field.Text()) +
           (field.Editing() ? "|" : "");
}

Color FieldTextColor(const InputField& field) {
    const float alpha = ShowsPlaceholder(field) ? kPlaceholderAlpha : 1;
    return Color::Rgb(kCaptionColour, field.color.a * alpha);
}

const std::vector<Vec2>& KnobDisc() {
    static const std::vector<Vec2> disc = UnitDisc();
    return disc;
}

}  // namespace ww
