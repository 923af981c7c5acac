// The controller's side of the reward boxes: which pending box opens next, finishing an
// opening the application's end cut short, granting card copies, and the pop-ups that wait
// for the box screen.
#include <algorithm>
#include <climits>
#include <utility>

#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "shop/box_open_panel.h"
#include "shop/shop_steps.h"

namespace ww {

// One kind at a time, in the order gold, diamond, legend, boss, last boss: the screen shows
// that kind's box and lowers only its counter; closing it brings the next.
void GameManager::CheckBox() {
    if (!shop.boxOpenPanel) return;
    if (myInfo.isRebirth == 1) {
        // During a rebirth only its legend boxes open, one after another; the last of them
        // brings the rebirth itself.
        if (myInfo.legendBoxCnt > 0) {
            engine.sequences.DelayCall(
                0, [this] { shop.boxOpenPanel->SetBoxID(3); }, false, this);
            return;
        }
        myInfo.isRebirth = 0;
        Rebirth();
        return;
    }
    for (int id = 1; id < BoxOpenPanel::kBoxKinds; ++id) {
        if (*BoxOpenPanel::Counter(myInfo, id) > 0) {
            shop.boxOpenPanel->SetBoxID(id);
            return;
        }
    }
}

void GameManager::ShowAfterBoxes(std::function<void()> show) {
    if (shop.boxOpenPanel && shop.boxOpenPanel->Shown()) shop.heldPopups.Hold(std::move(show));
    else show();
}

void GameManager::CheckItem() {
    if (shop.boxOpenPanel && myInfo.openItem.maxcnt > 0) shop.boxOpenPanel->FinishOpening();
}

bool GiveCard(GameManager& gm, int cardId, int cnt) {
    MyInfo& myInfo = gm.myInfo;
    if (cardId < 0 || static_cast<size_t>(cardId) >= myInfo.cardDatas.size()) return false;
    const CardData& card = myInfo.cardDatas[static_cast<size_t>(cardId)];
    const bool first = card.level <= 1 && card.curCnt == 0;
    // Page 0 holds the upgrade cards, pages 1 to 6 the cats of each element.
    const int page = IsUpgradeCard(cardId) ? 0 : ElementOf(cardId) + 1;
    if (first && static_cast<size_t>(page) < myInfo.newCnt.size())
        ++myInfo.newCnt[static_cast<size_t>(page)];
    gm.GiveCardCopies(cardId, cnt);
    return first;
}

void GameManager::GiveCardCopies(int cardId, int cnt) {
    if (cardId < 0 || static_cast<size_t>(cardId) >= myInfo.cardDatas.size()) return;
    CardData& card = myInfo.cardDatas[static_cast<size_t>(cardId)];
    const long long copies = 0LL + card.curCnt + cnt;
    card.curCnt = static_cast<int>(std::clamp<long long>(copies, INT_MIN, INT_MAX));
}

}  // namespace ww
