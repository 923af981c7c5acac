// Shared building blocks of the pop-up panels' layouts: the panel body, a title, a button with
// its label, so every panel looks like one family.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/panel.h"

namespace ww {

// Dark words on light pictures (the panel body, the yellow button).
inline constexpr Color kInk = Color::Rgb(0x2b2233);
inline constexpr const char* kYellowButton = "Sprite/btn_yellow";
inline constexpr const char* kGreenButton = "Sprite/btn_green";
inline constexpr const char* kGreyButton = "Sprite/btn_grey";  // a price not reached

// Centres the panel on the canvas with a body picture of `size` pixels.
void LayOutPanel(Panel& panel, Vec2 size);
// A title label at `y` pixels above the panel's centre.
Label& AddTitle(Panel& panel, float y);
// A candy button with a label child named `labelName`; returns the button.
Button& AddButton(Node& parent, std::string name, std::string picture, Vec3 position,
                  Label** label, std::string labelName = "text");
// The round close button in the panel's top-right corner, wired to Close.
Button& AddCloseButton(Panel& panel);
// A picture in front of light rays of `raysSize`, both centred on `at`; returns the picture
// (its picture left to the caller) and, when asked, the rays.
Image& AddRayedPicture(Node& parent, std::string name, Vec3 at, Vec2 raysSize, Vec2 size,
                       Image** rays = nullptr);
// Makes `button` a video button: the play mark on its left, its words beside it (two lines
// fit); returns the mark.
Image& AddVideoMark(Button& button, Label& words, std::string markName = "videoIcon");

}  // namespace ww
