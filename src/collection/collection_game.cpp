// The controller's side of the collection: finding a card, the novelty badges of the main
// screen and a card's new level reaching the cats on the board.
#include <algorithm>

#include "battle/cat.h"
#include "battle/cat_damage.h"
#include "board/cat_slot.h"
#include "core/game_manager.h"
#include "platform/image.h"

namespace ww {

namespace {

constexpr float kBadgeSeconds = 2;
constexpr int kShopBadgeDelaySeconds = 30;

}  // namespace

CardData* GameManager::GetCardData(int id) {
    const auto card = std::find_if(myInfo.cardDatas.begin(), myInfo.cardDatas.end(),
                                   [id](const CardData& data) { return data.cardID == id; });
    return card == myInfo.cardDatas.end() ? nullptr : &*card;
}

bool GameManager::CheckNewCat() const {
    return std::any_of(myInfo.newCnt.begin(), myInfo.newCnt.end(), [](int n) { return n > 0; });
}

Cor GameManager::NewImageCor() {
    for (;;) {
        if (collection.catNewImage) collection.catNewImage->SetShown(CheckNewCat());
        // The free box and the daily refill count as news half a minute after they are back.
        const auto ready = [this](const DateTime& from) {
            return currentTime.ToSeconds() - from.ToSeconds() >= kShopBadgeDelaySeconds;
        };
        if (shop.shopNewImage)
            shop.shopNewImage->SetShown(ready(shop.freeBoxTime) || ready(shop.dayShopResetTime));
        co_await WaitForSeconds(kBadgeSeconds);
    }
}

void GameManager::ChangeStandarDamage(const CardData& data) {
    // Each cat keeps its own standardDamage: only what it deals now follows the card.
    for (CatSlot* slot : board.allSlots) {
        Cat* cat = slot->cat;
        if (!cat || cat->id != data.cardID) continue;
        cat->attackSpeed = data.attackSpeed;
        cat->skillValue = data.skillvalue1;
        cat->skillValue2 = data.skillvalue2;
        cat->damage = GradeDamage(data.damage, cat->Grade());
    }
}

}  // namespace ww
