// The shop screens' shared pieces: a balance counter with its currency icon, and a buy
// button whose face is a price (a currency icon and a number), so the shop, its
// confirmation and the background screens look alike.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww {

struct MyInfo;

inline constexpr const char* kStarSprite = "Sprite/star";
inline constexpr const char* kDiaSprite = "Sprite/dia";
// The icon of price type 0 (stars) or 1 (diamonds); another type shows the diamond.
inline std::string PriceSprite(int priceType) { return priceType == 0 ? kStarSprite : kDiaSprite; }

// A dark bar at `at` with the icon at its left and a white number; returns the number.
Label& AddBalanceCounter(Node& parent, std::string name, std::string icon, Vec3 at);

// Whether the balance holds `price` of price type 0 (stars) or 1 (diamonds); another type,
// or a price below zero, takes nothing, so it is always reached.
bool PriceReached(const MyInfo& info, int priceType, int price);

struct PriceButton {
    Button* button = nullptr;
    Image* icon = nullptr;
    Label* price = nullptr;
};
// A green button of `size` at `at` showing an icon and a price; the icon scales with it.
PriceButton AddPriceButton(Node& parent, std::string name, Vec3 at, Vec2 size,
                           std::string iconName = "priceImage",
                           std::string priceName = "priceText");

}  // namespace ww
