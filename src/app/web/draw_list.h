// One frame of drawing as the page's canvas takes it: a flat list of numbers that the page's
// script reads in one pass, and the bytes of the frame's texts. Each command starts with its
// kind; frames are the node's local space in output pixels (x axis, y axis, origin), local y
// up; rectangles are in local units; colours are 0..1 with alpha the opacity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/pixel_frame.h"
#include "platform/screen_fit.h"

namespace ww::web {

enum class DrawKind {
    Clear = 0,  // output w, h; canvas area x, y, w, h; bar colour, canvas colour (0xRRGGBB)
    Clip = 1,   // x, y, w, h in output pixels
    Quad = 2,   // frame, rect, colour, picture (-1 flat), drawn w, h px, flip, part u0 v0 u1 v1
    Fan = 3,    // frame, rect, colour, picture, drawn w, h px, flip, n, n points (u, v)
    Text = 4,   // frame, box w, h, colour, byte offset, length, size px, wrap px, align, bold,
                // language index
};

struct TextSet {
    int pixelSize = 40;
    int wrapPx = 0;
    TextAlign align = TextAlign::Centre;
    bool bold = false;
    int language = 0;  // index into kLanguageNames
};

class DrawList {
public:
    void Begin(const ScreenFit& box, unsigned barColour, unsigned canvasColour);
    void Clip(PixelBox box);
    void Quad(const PixelFrame& frame, ww::Rect rect, Color color, int picture = -1,
              bool flipX = false, ww::Rect part = {{0, 0}, {1, 1}});
    void Fan(const PixelFrame& frame, ww::Rect rect, Color color, int picture,
             const std::vector<Vec2>& unitFan, bool flipX = false);
    void Text(const PixelFrame& frame, Vec2 box, Color color, std::string_view text,
              const TextSet& set);

    const std::vector<float>& Numbers() const { return numbers_; }
    const std::string& Bytes() const { return bytes_; }

private:
    void Head(DrawKind kind, const PixelFrame& frame);
    void Put(Color color);
    void Put(ww::Rect rect);

    std::vector<float> numbers_;
    std::string bytes_;
};

}  // namespace ww::web
