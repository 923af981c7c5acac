// The gift UFO: now and then it flies in over the board, lets a gift slide down a rainbow onto
// the path, and flies off. The gift waits three minutes; tapping it opens the gift panel with
// cash, stars or diamonds. Showing the UFO starts the flight; hiding it ends everything.
#pragma once

#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/node.h"

namespace ww {

class ADGiftPanel;
class GameManager;
class Button;
class Image;

class UFO : public Node {
public:
    static constexpr float kGiftWaitSeconds = 180;

    UFO(Engine& engine, ADGiftPanel& adGiftPanel);
    ~UFO() override;

    // The landed gift: a cash, star or diamond gift at random.
    void GiftBtnClick();
    // The gift panel with the kind it already has.
    void ShowAdPanel();

    int id = 0;
    Ease startEase = Ease::InCubic;  // leaving: slow, then away
    Ease stopEase = Ease::OutCubic;  // arriving: fast, then hovering
    Image* ufoImage = nullptr;       // the saucer, the part that flies
    Button* giftBtn = nullptr;
    Image* rainbowImage = nullptr;
    Image* sunShineImage = nullptr;
    ADGiftPanel* adGiftPanel = nullptr;
    // Canvas pixels: the flight's three points, where the gift lands and where it sets off.
    Vec3 startPos{-240, 1465, 0};
    Vec3 midPos{540, 1465, 0};
    Vec3 endPos{1320, 1465, 0};
    Vec3 dropPos{540, 930, 0};
    Vec3 giftDropPos{540, 1370, 0};
    float moveDistance = 0;
    Vec3 rot{0, 0, 30};  // the sunshine's turn every 0.2 s, in degrees about z

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    // From the saucer's arrival to the gift's three minutes on the path.
    Cor Flight();
    void StopAll();

    Engine& engine_;
};

// Debug builds: a small button in the top-right corner that sends the UFO at once.
void AddUfoTestButton(Node& debugButtons, GameManager& game);

}  // namespace ww
