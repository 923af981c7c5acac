// Shared building blocks of the pop-up panels' layouts: the panel body, a title, a button with
// its label, so every panel looks like one family.
#pragma once

#include <string>
#include <string_view>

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

// The title ribbon: its flat middle, between the folded ends, is where its words go, as a
// box of the ribbon's size placed at its centre.
inline constexpr const char* kRibbonPicture = "Sprite/panel_title";
struct RibbonBand {
    Vec2 size;
    float rise;  // the band's centre above the ribbon's
};
RibbonBand RibbonBandOf(Vec2 ribbonSize);

// Centres the panel on the canvas with a body picture of `size` pixels.
void LayOutPanel(Panel& panel, Vec2 size);
// A title ribbon at `y` pixels above the panel's centre, its label filling the ribbon's flat
// middle.
Label& AddTitle(Panel& panel, float y);
// A candy button with a label child named `labelName`; returns the button.
Button& AddButton(Node& parent, std::string name, std::string picture, Vec3 position,
                  Label** label, std::string labelName = "text");
// The colour of words on a button picture.
Color WordsOn(std::string_view picture);
// A button that cannot be used yet is grey with dark words, which read on the grey; usable,
// it shows `picture`.
void ShowUsable(Button& button, Label& words, bool usable, const char* picture = kGreenButton);
// A price button is green while the balance reaches its price and grey while it does not; a
// tap on a grey one still brings the warning or the other way to pay.
void ShowPriceReached(Button& button, bool reached);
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
