/*
 * Fits the reference canvas into the output at one uniform scale, centres it, and works out how
 * much of the surrounding room is shown. The constructor fixes scale, offset and area once; the
 * conversions then only read them. Canvas y runs up and pixel y runs down, so each conversion
 * flips y.
 */
#include "platform/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace ww {

namespace {

int WholePixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

}  // namespace

// Sizes below 1 are raised to 1, which keeps the scale that ToCanvas divides by above zero.
ScreenFit::ScreenFit(int outputWidth, int outputHeight)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)) {
    scale_ = std::min(outputWidth_ / kCanvasSize.x, outputHeight_ / kCanvasSize.y);
    // Whole-pixel edges keep the bars, when there are any, crisp.
    const int referenceW = WholePixels(kCanvasSize.x * scale_);
    const int referenceH = WholePixels(kCanvasSize.y * scale_);
    // Integer halves: 5 spare pixels put 2 before the canvas and 3 after it.
    offset_ = {static_cast<float>((outputWidth_ - referenceW) / 2),
               static_cast<float>((outputHeight_ - referenceH) / 2)};
    const int w = std::min(outputWidth_, WholePixels(kWidestScreen.x * scale_));
    const int h = std::min(outputHeight_, WholePixels(kTallestScreen.y * scale_));
    area_ = {(outputWidth_ - w) / 2, (outputHeight_ - h) / 2, w, h};
    // ToCanvas reads scale_ and offset_, so both must be set by now.
    const Vec2 topLeft = ToCanvas({static_cast<float>(area_.x), static_cast<float>(area_.y)});
    const Vec2 bottomRight = ToCanvas({static_cast<float>(area_.x + w), static_cast<float>(area_.y + h)});
    screen_ = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

Vec2 ScreenFit::ToPixels(Vec2 canvas) const {
    return {offset_.x + canvas.x * scale_, offset_.y + (kCanvasSize.y - canvas.y) * scale_};
}

Vec2 ScreenFit::ToCanvas(Vec2 pixels) const {
    return {(pixels.x - offset_.x) / scale_, kCanvasSize.y - (pixels.y - offset_.y) / scale_};
}

PixelBox ScreenFit::ToPixelBox(Rect canvas) const {
    const Vec2 topLeft = ToPixels({canvas.min.x, canvas.max.y});
    const Vec2 bottomRight = ToPixels({canvas.max.x, canvas.min.y});
    // Rounds outward so partly covered pixels count: edges at 10.2 and 19.1 give 10 to 20, a width
    // of 10.
    const int x0 = std::max(area_.x, static_cast<int>(std::floor(topLeft.x)));
    const int y0 = std::max(area_.y, static_cast<int>(std::floor(topLeft.y)));
    const int x1 = std::min(area_.x + area_.w, static_cast<int>(std::ceil(bottomRight.x)));
    const int y1 = std::min(area_.y + area_.h, static_cast<int>(std::ceil(bottomRight.y)));
    // A rectangle wholly outside the area would give a negative size; it becomes 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace ww
