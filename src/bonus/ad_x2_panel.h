// The daily gift taken once or, for an advertisement, twice: the daily shop's offer panel
// opens it with the offer; either way the offer's record is marked sold and the shop's
// result card grants the item.
#pragma once

#include <functional>
#include <string>

#include "ui/panel.h"

namespace ww {

class GameManager;
class Image;
class Label;

class ADX2Panel : public Panel {
public:
    // The offer as its offer panel hands it over, with the shop's two steps: the result
    // card's grant (GetItem(itemID, cnt) of the purchase result, showing `picture`) and the
    // offer panel's sold mark.
    struct Offer {
        int dayid = 0;  // its record in dayShopDatas
        std::string itemID;
        int cnt = 0;
        std::string picture;
        std::function<void(const std::string& itemID, int cnt)> getItem;
        std::function<void()> markSold;
    };

    ADX2Panel(Engine& engine, GameManager& game);

    // Shows the offer unless its record is sold already.
    void Open(Offer offer);
    void BuyBtnClick();
    void ADBuyBtnClick();
    // The reward of the watched video: the offer at twice its count.
    void ADBuy();

    Label* cntText = nullptr;
    Image* itemImage = nullptr;
    Label* okText = nullptr;
    Label* titleText = nullptr;
    Label* adText = nullptr;

protected:
    void WhenShown() override;

private:
    // Marks the record and the offer sold and grants `count`; nothing for a sold offer, so one
    // offer is never paid twice.
    void Take(int count);

    GameManager& game_;
    Offer offer_;
};

}  // namespace ww
