// The frames of the UFO's visible steps, from the call that sends it: the saucer over the
// board, the rainbow, the gift sliding down it, the rainbow folding and the saucer leaving,
// the gift landed, and the UFO gone three minutes later. Hidden or closed at any moment of
// the flight it leaves nothing running, and the next one flies the whole way again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/ad_gift_panel.h"
#include "bonus/support/bonus_fixture.h"
#include "bonus/ufo.h"
#include "platform/button.h"
#include "platform/image.h"
#include "support/step_log.h"

namespace ww {
namespace {

class UfoFlightTimingTest : public BonusTest {
protected:
    UFO& Ufo() { return *game->bonus.adGiftPanel->ufo; }

    // Each step's frames, counted from the call.
    std::vector<std::string> Steps(int frames) {
        UFO& ufo = Ufo();
        StepLog log;
        log.Watch("over", [&] { return ufo.ufoImage->localPosition.x == ufo.midPos.x; });
        log.Watch("rainbow", [&] { return ufo.rainbowImage->Shown(); });
        log.Watch("gift", [&] { return ufo.giftBtn->Shown(); });
        log.Watch("shine", [&] { return ufo.sunShineImage->Shown(); });
        log.Watch("folding", [&] {
            return ufo.rainbowImage->Shown() && ufo.rainbowImage->localScale.x < 1 &&
                   ufo.ufoImage->localPosition.x > ufo.midPos.x;
        });
        log.Watch("leaving", [&] { return ufo.ufoImage->localPosition.x > ufo.midPos.x; });
        log.Watch("down", [&] { return ufo.giftBtn->localPosition.y == ufo.dropPos.y; });
        log.Watch("ready", [&] { return ufo.giftBtn->interactable; });
        log.Watch("away", [&] { return ufo.ufoImage->localPosition.x == ufo.endPos.x; });
        log.Watch("shown", [&] { return ufo.Shown(); });
        game->ShowUFO();
        log.Look(0);
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1);
            log.Look(frame);
        }
        return log.steps;
    }
};

TEST_F(UfoFlightTimingTest, TheFlightStepByStep) {
    const std::vector<std::string> expected{
        "+shown@0", "+over@240", "+rainbow@240", "+gift@270", "+shine@270", "-over@301",
        "+folding@301", "+leaving@301", "-rainbow@330", "-folding@330", "-shine@420", "+down@420",
        "+ready@420", "+away@540", "-gift@11220", "-ready@11220", "-shown@11220"};
    EXPECT_EQ(Steps(60 * 190), expected);
}

// Hidden, or the game closed, at each moment of the flight: nothing of it goes on.
TEST_F(UfoFlightTimingTest, HiddenOrClosedMidFlightEndsIt) {
    for (const bool close : {false, true}) {
        for (const int at : {1, 120, 241, 250, 290, 400, 500, 800}) {
            SCOPED_TRACE(std::to_string(at) + (close ? " closed" : " hidden"));
            game->ShowUFO();
            Frames(at);
            if (close) {
                Restart();
            } else {
                game->bonus.ufo->SetShown(false);
                Frames(600);
                EXPECT_FALSE(Ufo().rainbowImage->Shown());
                EXPECT_FALSE(Ufo().giftBtn->Shown());
                EXPECT_FALSE(Ufo().giftBtn->interactable);
            }
            game->ShowUFO();
            Frames(1);
            EXPECT_LT(Ufo().ufoImage->localPosition.x, Ufo().midPos.x);
            EXPECT_FALSE(Ufo().giftBtn->Shown());
            game->bonus.ufo->SetShown(false);
        }
    }
}

}  // namespace
}  // namespace ww
