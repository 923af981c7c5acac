// The building blocks the card screens share: words, in the panels' dark ink unless told
// otherwise, and pictures.
#pragma once

#include <string>

#include "platform/image.h"
#include "platform/label.h"

namespace ww {

inline constexpr Color kCardInk = Color::Rgb(0x2b2233);

// A bold label.
Label& AddCardText(Node& parent, std::string name, Vec3 at, Vec2 size, float fontSize,
                   Color color = kCardInk, TextAlign align = TextAlign::Centre);
Image& AddCardPicture(Node& parent, std::string name, std::string picture, Vec3 at, Vec2 size);

}  // namespace ww
