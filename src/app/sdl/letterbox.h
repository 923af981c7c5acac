// Where the 1080x1920 reference canvas sits in the window: scaled to fit the drawable
// pixels, centred, with bars on the two sides that are left over. Maps both ways, so
// drawing and touches agree.
#pragma once

#include "platform/canvas.h"
#include "platform/math.h"

namespace ww::sdl {

// Whole output pixels, origin top-left, y down.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(PixelBox, PixelBox) = default;
};

class Letterbox {
public:
    Letterbox() : Letterbox(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)) {}
    Letterbox(int outputWidth, int outputHeight);

    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    // Output pixels per canvas pixel.
    float Scale() const { return scale_; }
    // The canvas's own area; everything outside it is a bar.
    PixelBox CanvasArea() const { return area_; }

    // Canvas pixels (origin bottom-left, y up) to output pixels (origin top-left, y down)
    // and back; points in the bars map outside the canvas.
    Vec2 ToPixels(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 pixels) const;
    // The output pixels a canvas rectangle covers, rounded outwards and kept on the canvas.
    PixelBox ToPixelBox(Rect canvas) const;

private:
    int outputWidth_;
    int outputHeight_;
    float scale_;
    Vec2 offset_;  // the canvas's top-left corner in output pixels
    PixelBox area_;
};

}  // namespace ww::sdl
