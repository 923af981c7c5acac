/*
 * Fills and opens a pop-up that presents one cat, given only its card id. The constructor lays out
 * the fixed parts; SetInfo then looks the cat up on the board's list, picks pictures and colours
 * by its rarity and element, takes the wording from the text manager, and opens the panel last.
 * The panel only reads game data and changes none of it.
 */
#include "collection/new_cat_panel.h"

#include <algorithm>

#include "battle/cat.h"
#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"
#include "ui/panel_layout.h"
#include "ui/small_animations.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 1240};
constexpr Vec3 kCardAt{0, 250, 0};

// The description of each cat the game presents on its way, by card.
int DescriptionOf(int id) {
    // The result is an entry number for GetUpgrade: card 12 gives 44. -1 marks a card without an
    // entry, and SetInfo checks for it before asking for the text.
    switch (id) {
    case 4: return 40;
    case 8: return 42;
    case 12: return 44;
    case 16: return 46;
    case 20: return 48;
    default: return -1;
    }
}

}  // namespace

NewCatPanel::NewCatPanel(Engine& engine, GameManager& game)
    : Panel("NewCatPanel", engine), game_(game) {
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    Image& light = AddCardPicture(*this, "light", "Sprite/light_rays", kCardAt, {560, 560});
    light.AddBehaviour<RotateObj>(engine.animations);
    // Parts are added from back to front: light, outline, cat, then the element badge over the
    // card's upper right.
    outlineImage = &Add<Image>("outlineImage");
    outlineImage->localPosition = kCardAt;
    outlineImage->size = {330, 440};
    catImage = &Add<Image>("catImage");
    catImage->localPosition = kCardAt + Vec3{0, 30, 0};
    catImage->size = {260, 260};
    elementImage = &Add<Image>("elementImage");
    elementImage->localPosition = kCardAt + Vec3{120, 170, 0};
    elementImage->size = {86, 86};

    // The rarity sits on a dark pill in the card's name strip, where its colour reads best.
    Image& pill = AddCardPicture(*this, "rarityBack", "Sprite/gauge_back",
                                 kCardAt + Vec3{0, -168, 0}, {270, 58});
    // The rarity icon and text are children of the pill, so their positions count from its centre,
    // not the panel's.
    rarityImage = &pill.Add<Image>("rarityImage");
    rarityImage->localPosition = {-105, 0, 0};
    rarityImage->size = {62, 62};
    rarityText = &AddCardText(pill, "rarityText", {30, 0, 0}, {200, 56}, 34);
    rarityText->align = TextAlign::Left;
    nameText = &AddCardText(*this, "nameText", {0, -50, 0}, {700, 90}, 60);
    descText = &AddCardText(*this, "descText", {0, -220, 0}, {720, 210}, 36);
    descText->bold = false;
    Button& ok = AddButton(*this, "okBtn", "Sprite/btn_green", {0, -490, 0}, &okText);
    ok.onClick = [this] { Close(); };
}

void NewCatPanel::SetInfo(int id) {
    // The id doubles as the index into allCats; one outside the list leaves the panel unchanged
    // and unopened.
    if (id < 0 || id >= static_cast<int>(game_.board.allCats.size())) return;
    const Cat& cat = *game_.board.allCats[id];
    // Both values index picture tables, so they are clamped first. Rarity counts from 0, but the
    // element counts from 1, hence the - 1 below: type 3 reads entry 2, and a type of 0 is treated
    // as 1.
    const int rarity = std::clamp(cat.rarity, 0, 3);
    const int element = std::clamp(cat.type, 1, 6);
    catImage->picture = CardSprite(id);
    rarityText->color = kRarityColors[rarity];
    elementImage->picture = kElementSprites[element - 1];
    rarityImage->picture = kRaritySprites[rarity];
    outlineImage->picture = kOutlineSprites[element - 1];
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetTutorial(kTutorialNewCat);
        okText->text = texts->GetShop(kShopOk);
        nameText->text = texts->GetCat(id);
        if (const int description = DescriptionOf(id); description >= 0)
            descText->text = texts->GetUpgrade(description);
        rarityText->text = texts->GetRarity(rarity);
    }
    ShowOnTop(*this);
}

}  // namespace ww
