// A card showing one item the player receives: its picture over a rarity frame and glow, its
// name, count and rarity, and a mark when the card is new to the collection. The box screen's
// reveal card and its summary tiles are such cards; one on its own closes through its OK button.
#pragma once

#include <array>
#include <string>

#include "collection/card_art.h"
#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/node.h"

namespace ww {

class Button;
class Image;
class Label;

class ItemResultPanel : public Node {
public:
    // The card is laid out around a picture of `pictureSize` canvas pixels.
    ItemResultPanel(std::string name, Engine& engine, float pictureSize);

    // A currency or an upgrade card: picture, name and "X" count, with no rarity shown.
    void SetItem(const std::string& itemPicture, const std::string& name, int cnt);
    // A cat card's rarity: the glow `light`, the rarity frame and the rarity's name in `color`.
    void SetRarity(int rarity, const std::string& light, const std::string& rarityName,
                   Color color);
    // The OK button: a short bounce and shrink, then the card and its mask hide.
    void XBtnClick();

    // Set on cards that appear together with others, so that only one chime plays.
    bool isSound = false;
    Ease openEase = Ease::OutBack;
    Ease closeEase = Ease::InSine;
    // Rarity frames behind the picture, by rarity.
    std::array<std::string, 4> raritySprites{kFrameSprites[0], kFrameSprites[1],
                                             kFrameSprites[2], kFrameSprites[3]};
    // The dimming layer behind a card that stands alone, placed by its owner; may be null.
    Node* dimMask = nullptr;

    Image* lightImage = nullptr;
    Image* rarityImage = nullptr;
    Image* picture = nullptr;
    Image* newObj = nullptr;
    Label* rarityText = nullptr;
    Label* nameText = nullptr;
    Label* countText = nullptr;
    Button* okBtn = nullptr;
    Label* okText = nullptr;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void HideRarity();

    Engine& engine_;
    bool closing_ = false;
};

}  // namespace ww
