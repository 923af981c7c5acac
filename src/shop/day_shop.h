// The shop's daily page: a free gift and three offers of cards drawn anew every day, or on
// demand after a rewarded video, which then cools down for five minutes. Each offer can be
// taken once per set and wears a sold-out mark once taken. The shop hosts it on its page 0:
// `shop.Page(0).Add<DayShop>(engine, game, okPanel)`, then `dayShopResetBtn = &resetBtn`.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/node.h"

namespace ww {

class BoxOpenPanel;
class BuyOkPanel;
class BuyPanel;
class Button;
class Engine;
class GameManager;
class Image;
class Label;

class DayShop : public Node {
public:
    // The daily records: the gift, three offers, and the free box's sold flag.
    static constexpr std::size_t kGiftRecord = 0;
    static constexpr std::size_t kOfferCount = 4;  // the gift and the offers on show
    static constexpr std::size_t kFreeBoxRecord = 4;
    static constexpr std::size_t kRecordCount = 5;
    static constexpr int kRefillSeconds = 300;

    DayShop(Engine& engine, GameManager& game, BuyOkPanel& okPanel);
    ~DayShop() override;

    // Copies the records into the offer panels, then the sold-out marks.
    void SetItem();
    // Mark i shows exactly while offer i is sold out.
    void SetLockImage();
    // The refill button: the click sound, a rewarded video, then a new set.
    void ResetBtnClick();
    // A new set into the records and the page; the refill cools down from now.
    void SetNewItem();

    std::vector<BuyPanel*> buyPanels;
    std::vector<Image*> lockImages;
    BoxOpenPanel* boxOpenPanel = nullptr;  // whose item pictures the offers show
    Button* resetBtn = nullptr;
    Image* maskObj = nullptr;  // covers the refill button while it cools down
    Image* newObj = nullptr;   // the refill button's novelty marker
    Label* timerText = nullptr;
    Button* giftAdBtn = nullptr;  // the gift's video button: take it twice
    Label* giftAdText = nullptr;
    Label* giftTitleText = nullptr;
    std::vector<Label*> soldTexts;  // the words on the sold-out marks

protected:
    void OnShown() override { SetItem(); }

private:
    void Build(BuyOkPanel& okPanel);
    void BuildRefill();
    // Offer panel i from record i.
    void ShowOffer(std::size_t i);
    // Every frame while the page is shown: the marks and the refill timer.
    void EveryFrame();
    std::string Picture(std::size_t record) const;

    Engine& engine_;
    GameManager& game_;
};

}  // namespace ww
