// The advertisement count inside the boost and gift panels: a bar that fills one fifth per
// counted video, "3/5", and a collect button, covered until five videos are counted, that
// pays 30 diamonds for every five. Videos beyond five carry over to the next reward.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/node.h"

namespace ww {

class Button;
class GameManager;
class Image;
class Label;

class ADRewardPanel : public Node {
public:
    static constexpr int kAdsPerReward = 5;
    static constexpr int kRewardDiamonds = 30;

    ADRewardPanel(Engine& engine, GameManager& game);

    // One more watched video counts (the boost and gift rewards), then the display follows.
    void CountAd();
    // The count onto the text and the bar (the bar moves there in half a second).
    void SetADfillImage();
    // The collect button: 30 diamonds for five counted videos, nothing before.
    void GetReward();

    Label* cntText = nullptr;
    // Takes the collect button's taps while fewer than five count; the button shows it grey.
    Image* btnMaskImage = nullptr;
    Image* fillImage = nullptr;
    Label* titleText = nullptr;
    Label* getText = nullptr;
    Button* getBtn = nullptr;

protected:
    void OnShown() override;

private:
    void ShowCollectable();

    Engine& engine_;
    GameManager& game_;
};

}  // namespace ww
