/*
 * Builds the balance counter and the price button from ready-made pictures and labels, and
 * compares a price with the player's balance. The parts belong to the node they are added to;
 * callers get references or pointers to the ones they update later.
 */
#include "shop/shop_layout.h"

#include "collection/card_layout.h"
#include "core/player_record.h"
#include "ui/panel_layout.h"

namespace ww {

Label& AddBalanceCounter(Node& parent, std::string name, std::string icon, Vec3 at) {
    AddCardPicture(parent, name + "Back", "Sprite/gauge_back", at, {380, 84});
    AddCardPicture(parent, name + "Icon", std::move(icon), at + Vec3{-175, 0, 0}, {110, 110});
    return AddCardText(parent, std::move(name), at + Vec3{10, 0, 0}, {250, 70}, 46, Color::White());
}

// A balance equal to the price is enough: 80 stars reach a price of 80.
bool PriceReached(const MyInfo& info, int priceType, int price) {
    if ((priceType != 0 && priceType != 1) || price < 0) return true;
    return (priceType == 0 ? info.star : info.diamond) >= price;
}

PriceButton AddPriceButton(Node& parent, std::string name, Vec3 at, Vec2 size, std::string iconName,
                           std::string priceName) {
    PriceButton made;
    Label* word = nullptr;
    made.button = &AddButton(parent, std::move(name), kGreenButton, at, &word);
    made.button->size = size;
    word->SetShown(false);  // the price is the button's face
    // The icon on the left third, the number from just right of it.
    const float icon = size.y * 0.68f;
    // For a 300 by 100 button the icon is 68 wide at x -90, and the text runs from -48 for 183,
    // ending 15 short of the right edge.
    const float iconX = -size.x * 0.3f;
    const float textLeft = iconX + icon / 2 + size.y * 0.08f;
    const float textWidth = size.x / 2 - textLeft - size.y * 0.15f;
    made.icon = &AddCardPicture(*made.button, std::move(iconName), kDiaSprite,
                                {iconX, size.y * 0.05f, 0}, {icon, icon});
    made.price = &AddCardText(
        *made.button, std::move(priceName), {textLeft + textWidth / 2, size.y * 0.07f, 0},
        {textWidth, size.y * 0.7f}, size.y * 0.42f, Color::White(), TextAlign::Left);
    return made;
}

}  // namespace ww
