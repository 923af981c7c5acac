/*
 * Packs drawing commands into one flat array of floats, with the text bytes gathered in a separate
 * string. Begin empties both and writes the Clear command; the other calls append in drawing
 * order. Nothing separates one command from the next, so the page's script must read exactly as
 * many numbers, in the same order, as are written here.
 */
#include "app/web/draw_list.h"

namespace ww::web {
namespace {

// A float holds whole numbers exactly up to 16,777,216, which is enough for the largest 0xRRGGBB
// colour, 16,777,215.
float F(int value) { return static_cast<float>(value); }

}  // namespace

void DrawList::Begin(const ScreenFit& box, unsigned barColour, unsigned canvasColour) {
    numbers_.clear();
    bytes_.clear();
    const PixelBox area = box.ScreenArea();
    numbers_.insert(numbers_.end(),
                    {F(static_cast<int>(DrawKind::Clear)), F(box.OutputWidth()),
                     F(box.OutputHeight()), F(area.x), F(area.y), F(area.w), F(area.h),
                     static_cast<float>(barColour), static_cast<float>(canvasColour)});
}

void DrawList::Clip(PixelBox box) {
    numbers_.insert(numbers_.end(),
                    {F(static_cast<int>(DrawKind::Clip)), F(box.x), F(box.y), F(box.w), F(box.h)});
}

// Seven numbers open each Quad, Fan and Text: the kind, then the two axes and the origin. Clear
// and Clip work in output pixels and carry no frame.
void DrawList::Head(DrawKind kind, const PixelFrame& frame) {
    numbers_.insert(numbers_.end(), {F(static_cast<int>(kind)), frame.xAxis.x, frame.xAxis.y,
                                     frame.yAxis.x, frame.yAxis.y, frame.origin.x, frame.origin.y});
}

void DrawList::Put(Color color) {
    numbers_.insert(numbers_.end(), {color.r, color.g, color.b, color.a});
}

void DrawList::Put(ww::Rect rect) {
    numbers_.insert(numbers_.end(), {rect.min.x, rect.min.y, rect.max.x, rect.max.y});
}

// Always 23 numbers: head 7, rectangle 4, colour 4, picture with drawn size and flip 4, part 4.
void DrawList::Quad(const PixelFrame& frame, ww::Rect rect, Color color, int picture,
                    bool flipX, ww::Rect part) {
    Head(DrawKind::Quad, frame);
    Put(rect);
    Put(color);
    // The drawn size is the local size times the frame's scale: a 100 x 50 rectangle at scale 2 is
    // sent as 200 x 100 pixels.
    const Vec2 size = rect.max - rect.min;
    numbers_.insert(numbers_.end(), {F(picture), frame.XScale() * size.x, frame.YScale() * size.y,
                                     flipX ? 1.0f : 0.0f});
    Put(part);
}

// The length varies, so the point count goes before the points: 20 numbers plus 2 for each point,
// or 30 for five points.
void DrawList::Fan(const PixelFrame& frame, ww::Rect rect, Color color, int picture,
                   const std::vector<Vec2>& unitFan, bool flipX) {
    Head(DrawKind::Fan, frame);
    Put(rect);
    Put(color);
    const Vec2 size = rect.max - rect.min;
    numbers_.insert(numbers_.end(), {F(picture), frame.XScale() * size.x, frame.YScale() * size.y,
                                     flipX ? 1.0f : 0.0f, F(static_cast<int>(unitFan.size()))});
    for (const Vec2 p : unitFan) numbers_.insert(numbers_.end(), {p.x, p.y});
}

void DrawList::Text(const PixelFrame& frame, Vec2 box, Color color, std::string_view text,
                    const TextSet& set) {
    Head(DrawKind::Text, frame);
    numbers_.insert(numbers_.end(), {box.x, box.y});
    Put(color);
    numbers_.insert(numbers_.end(),
                    {F(static_cast<int>(bytes_.size())), F(static_cast<int>(text.size())),
                     F(set.pixelSize), F(set.wrapPx), F(static_cast<int>(set.align)),
                     set.bold ? 1.0f : 0.0f, F(set.language)});
    // Appended only after the offset was taken from the size of bytes_. A first text of 5 bytes
    // has offset 0, and the next starts at 5.
    bytes_.append(text);
}

}  // namespace ww::web
