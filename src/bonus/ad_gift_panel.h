// A gift paid for one advertisement: cash, stars or diamonds dropped by the UFO (kinds 0-2),
// a currency offered after a lost normal stage (kind 3), or a weaker boss to retry after a
// lost boss stage (kind 4). Closing it without the video loses a UFO's gift.
#pragma once

#include <array>
#include <string>

#include "ui/panel.h"

namespace ww {

class ADRewardPanel;
class Button;
class GameManager;
class Image;
class Label;
class UFO;

class ADGiftPanel : public Panel {
public:
    static constexpr int kKindCount = 5;
    static constexpr int kStageFailGift = 3;
    static constexpr int kBossRetryGift = 4;

    ADGiftPanel(Engine& engine, GameManager& game);

    // Shows a gift of `kind` (0-4); a kind outside them shows nothing.
    void Open(int kind);
    void AdBtnClick();
    // The reward of the watched video.
    void OkBtnClick();

    Label* titleText = nullptr;
    Label* cntText = nullptr;
    Image* itemImage = nullptr;
    int type = 0;  // 1 once a diamond gift has been paid
    int id = 0;    // the gift kind
    int cnt = 0;
    int ran = 0;
    int chargeType = 0;  // the currency of a kind-3 gift: 0 cash, 1 stars, 2 diamonds
    Button* okBtn = nullptr;
    Label* okText = nullptr;
    std::array<std::string, kKindCount> itemSprites{
        "Sprite/gift_cash", "Sprite/gift_stars", "Sprite/gift_dias", "Sprite/gift_cash_bag",
        "Sprite/gift_retry"};
    UFO* ufo = nullptr;
    Vec3 itemImagePos{0, 230, 0};
    ADRewardPanel* rewardPanel = nullptr;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void SetGift();
    void HideUfo();
    // The summon price times `factor`, held within an int.
    int CashGift(int factor) const;

    GameManager& game_;
    bool paid_ = false;  // this showing's gift has been paid
};

}  // namespace ww
