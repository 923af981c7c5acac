/*
 * Builds a card's tile once and then keeps it in step with the player's record. The constructor
 * fixes what follows from the id and the rarity: frame, light, picture and element. SetInfo fills
 * in what changes: level, copies, bar, arrow and cover. It runs from the engine's updates and from
 * OnShown, and reads the record afresh each time, so a level-up needs no call to the tile.
 */
#include "collection/card_panel.h"

#include <string>

#include "battle/cat.h"
#include "collection/card_art.h"
#include "collection/card_layout.h"
#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "platform/label.h"
#include "ui/small_animations.h"

namespace ww {

namespace {

constexpr Color kCover{0.11f, 0.08f, 0.16f, 0.78f};
constexpr float kBarY = -128;
constexpr Vec2 kBarSize{320, 46};
constexpr Vec3 kArrowAt{-150, kBarY + 8, 0};
// The window of the frame, where the picture sits, is its upper three quarters.
constexpr Vec3 kPictureAt{0, 52, 0};

}  // namespace

CardPanel::CardPanel(Engine& engine, GameManager& game, int cardId)
    : Button("card" + std::to_string(cardId)), id(cardId), game_(game) {
    size = kSize;
    const CardData* card = game.GetCardData(id);
    const int rarity = card ? card->rarity : 0;
    picture = IsUpgradeCard(id) ? kOutlineSprites[2] : kFrameSprites[rarity % 4];

    backImage = &AddCardPicture(*this, "backImage", "Sprite/card_light", kPictureAt, {330, 330});
    // A soft light of the card's element behind the picture; the ice blue for upgrade cards.
    backImage->color = game.board.typeColors[IsUpgradeCard(id) ? kIce : ElementOf(id) + 1];
    // Set after the colour, because assigning the colour replaces the alpha as well.
    backImage->color.a = 0.55f;
    AddCardPicture(*this, "picture", CardSprite(id), kPictureAt, {290, 290});
    // Upgrade cards have no element: 24 / 4 = 6 would already run past the six icons.
    if (!IsUpgradeCard(id)) {
        Image& element = Add<Image>("element");
        element.picture = kElementSprites[ElementOf(id)];
        element.localPosition = {140, 198, 0};
        element.size = {72, 72};
    }
    levelText =
        &AddCardText(*this, "levelText", {-86, 200, 0}, {150, 56}, 36, kCardInk, TextAlign::Left);

    Image& bar = AddCardPicture(*this, "bar", "Sprite/gauge_back", {0, kBarY, 0}, kBarSize);
    fillImage = &bar.Add<Image>("fillImage");
    fillImage->picture = "Sprite/gauge_fill";
    fillImage->size = kBarSize;
    fillImage->fillMethod = FillMethod::Horizontal;
    cntText = &AddCardText(bar, "cntText", {0, 2, 0}, {kBarSize.x, 60}, 32, Color::White());

    upArrowImage = &AddCardPicture(*this, "upArrowImage", "Sprite/icon_up", kArrowAt, {74, 74});
    upArrowImage->AddBehaviour<UpArrow>(engine.animations, kArrowAt);

    nameText = &AddCardText(*this, "nameText", {0, -206, 0}, {330, 60}, 36, Color::White());

    // The cover takes the frame's own outline so that it darkens the card to its corners.
    maskImage = &Add<Image>("maskImage");
    maskImage->picture = picture;
    maskImage->size = kSize;
    maskImage->color = kCover;
    Label& unknown = AddCardText(*maskImage, "unknownText", kPictureAt, {240, 240}, 150);
    unknown.text = "?";
    unknown.color = Color::Rgb(0xfff4e2, 0.9f);

    engine.updates.Add(*this, [this] { SetInfo(); });
}

void CardPanel::SetInfo() {
    // A record with too few cards leaves the tile as it was.
    if (id >= static_cast<int>(game_.myInfo.cardDatas.size())) return;
    const CardData& card = game_.myInfo.cardDatas[id];
    curCnt = card.curCnt;
    maxCnt = card.maxCnt;
    levelText->text = "LV." + std::to_string(card.level);
    // Both tests are needed: a card levelled to 2 may have spent its last copy and is still the
    // player's, so it stays uncovered.
    maskImage->SetShown(card.curCnt == 0 && card.level == 1);
    if (AtMaxLevel(card)) {
        cntText->text = "Max";
        upArrowImage->SetShown(false);
        fillImage->SetFillAmount(1);
        // Leaving here keeps the lines below from replacing "Max" with a count or showing the
        // arrow on a card that cannot level.
        return;
    }
    cntText->text = std::to_string(curCnt) + "/" + std::to_string(maxCnt);
    fillImage->SetFillAmount(maxCnt != 0 ? static_cast<float>(curCnt) / maxCnt : 1.0f);
    upArrowImage->SetShown(curCnt >= maxCnt);
}

}  // namespace ww
