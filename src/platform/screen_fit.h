// How the 1080x1920 reference canvas fills a window of any portrait shape: scaled so that
// the reference fits whole, centred, and the window's extra room shows more canvas around it
// (the screens are laid out to fill anything from 3:4 to 9:21; only shapes beyond those get
// bars). Maps canvas pixels and output pixels both ways, so drawing and touches agree. Any
// front end uses it; it knows nothing of the window system.
#pragma once

#include "platform/canvas.h"
#include "platform/math.h"

namespace ww {

// Whole output pixels, origin top-left, y down.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(PixelBox, PixelBox) = default;
};

// The most canvas a screen ever shows: the reference widened to 3:4 and lengthened to 9:21.
inline constexpr Vec2 kWidestScreen{1440, 1920};
inline constexpr Vec2 kTallestScreen{1080, 2520};
// Canvas pixels that cover every screen shape from 3:4 to 9:21, centred on the reference.
inline constexpr Vec2 kAnyScreenSize{kWidestScreen.x, kTallestScreen.y};
// The reference canvas: what a 9:16 screen shows.
inline constexpr Rect kReferenceScreen{{0, 0}, kCanvasSize};

class ScreenFit {
public:
    ScreenFit() : ScreenFit(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)) {}
    ScreenFit(int outputWidth, int outputHeight);

    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    // Output pixels per canvas pixel.
    float Scale() const { return scale_; }
    // The output pixels the game draws on; everything outside is a bar (none from 3:4 to 9:21).
    PixelBox ScreenArea() const { return area_; }
    // The same area in canvas pixels: the reference canvas and the room around it.
    Rect Screen() const { return screen_; }

    // Canvas pixels (origin bottom-left, y up) to output pixels (origin top-left, y down)
    // and back; points in the bars map outside the screen.
    Vec2 ToPixels(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 pixels) const;
    // The output pixels a canvas rectangle covers, rounded outwards and kept on the screen.
    PixelBox ToPixelBox(Rect canvas) const;

private:
    int outputWidth_;
    int outputHeight_;
    float scale_;
    Vec2 offset_;  // the reference canvas's top-left corner in output pixels
    PixelBox area_;
    Rect screen_;
};

}  // namespace ww
