#include "collection/change_pos.h"

#include <string>

#include "collection/card_art.h"
#include "collection/cat_panel.h"
#include "core/game_manager.h"

namespace ww {

ChangePos::ChangePos(GameManager& game, CatPanel& catPanel_, Panel& changePanel, int position)
    : Button("changePos" + std::to_string(position)),
      posid(position),
      catPanel(&catPanel_),
      game_(game),
      changePanel_(changePanel) {
    picture = "Sprite/frame_normal";
    size = {200, 266};
    color = game.board.greyColor;
    image = &Add<Image>("image");
    image->localPosition = {0, 22, 0};
    image->size = {170, 170};
    image->SetShown(false);
    elementImage = &Add<Image>("elementImage");
    elementImage->localPosition = {62, 94, 0};
    elementImage->size = {50, 50};
    elementImage->SetShown(false);
    onClick = [this] { Change(); };
}

void ChangePos::SetInfo(int cardId, int newCardId, bool canChange) {
    id = cardId;
    selectid = newCardId;
    changeable = canChange;
    const CardData* card = game_.GetCardData(cardId);
    picture = kFrameSprites[card ? card->rarity % 4 : 0];
    image->picture = CardSprite(cardId);
    image->SetShown(true);
    elementImage->picture = kElementSprites[cardId / 4 % 6];
    elementImage->SetShown(true);
    color = changeable ? Color::White() : game_.board.greyColor;
    image->color = color;
    elementImage->color = color;
}

void ChangePos::Change() {
    if (!changeable) return;
    // The loop walks a copy, so it stays valid even if the swap changes the deck itself.
    const std::vector<int> deck = game_.myInfo.selectCats;
    for (int card : deck)
        if (card == id) game_.ChangeCatID(posid, card, selectid);
    catPanel->SetOutLine();
    changePanel_.Hide();
}

}  // namespace ww
