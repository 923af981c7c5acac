/*
 * Tests the UFO that brings a gift and the panel that pays it for a watched video. ShowUFO starts
 * a flight, a tap on the landed gift opens the panel with a random currency, and the video started
 * by okBtn pays it, raises adCnt and sends the UFO away. Some tests open the panel directly, to
 * fix the kind or to play a lost stage or boss. LandGift and Wallet move game time on by 7.1 s and
 * 3 s, so where they are called matters to the UFO's own timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "bonus/ad_gift_panel.h"
#include "bonus/support/bonus_fixture.h"
#include "bonus/ufo.h"
#include "ui/mask_panel.h"
#include "platform/image.h"
#include "ui/panel_layout.h"

namespace ww {
namespace {

class GiftTest : public BonusTest {
protected:
    UFO& Ufo() { return *game->bonus.adGiftPanel->ufo; }
    ADGiftPanel& Gift() { return *game->bonus.adGiftPanel; }
    // The UFO shown and waited out until its gift has landed.
    void LandGift() {
        game->ShowUFO();
        Wait(7.1);
    }
    // What every currency holds, cash once its flight has landed.
    std::array<int, 3> Wallet() {
        // Reading the wallet costs three seconds of game time, in which a UFO due to leave 1.1 s
        // after a payment will go.
        Wait(3);
        return {game->myInfo.cash, game->myInfo.star, game->myInfo.diamond};
    }
};

TEST_F(GiftTest, TheUfoFliesInDropsItsGiftDownTheRainbowAndFliesOff) {
    game->ShowUFO();
    EXPECT_TRUE(game->bonus.ufo->Shown());
    UFO& ufo = Ufo();
    // The waits add up: the checks fall at 2, 4.1, 4.7, 7.2 and 9.7 s after ShowUFO. A change to
    // one phase of the flight moves the checks after it too.
    Wait(2);
    EXPECT_GT(ufo.ufoImage->localPosition.x, ufo.startPos.x);
    EXPECT_LT(ufo.ufoImage->localPosition.x, ufo.midPos.x);
    EXPECT_FALSE(ufo.giftBtn->Shown());
    Wait(2.1);  // arrived: the rainbow opens under the saucer
    EXPECT_FLOAT_EQ(ufo.ufoImage->localPosition.x, ufo.midPos.x);
    EXPECT_TRUE(ufo.rainbowImage->Shown());
    Wait(0.6);  // the gift sets off, shining, and the rainbow folds
    EXPECT_TRUE(ufo.giftBtn->Shown());
    EXPECT_TRUE(ufo.sunShineImage->Shown());
    EXPECT_FALSE(ufo.giftBtn->interactable);
    // The gift starts at giftDropPos and y falls as it sinks, so a smaller y shows that it is on
    // its way to dropPos.
    EXPECT_LT(ufo.giftBtn->localPosition.y, ufo.giftDropPos.y);
    Wait(2.5);
    EXPECT_FLOAT_EQ(ufo.giftBtn->localPosition.y, ufo.dropPos.y);
    EXPECT_TRUE(ufo.giftBtn->interactable);
    EXPECT_FALSE(ufo.sunShineImage->Shown());
    EXPECT_FALSE(ufo.rainbowImage->Shown());
    Wait(2.5);
    EXPECT_FLOAT_EQ(ufo.ufoImage->localPosition.x, ufo.endPos.x);
    // One UFO at a time: another call while it flies changes nothing.
    game->ShowUFO();
    EXPECT_FLOAT_EQ(ufo.ufoImage->localPosition.x, ufo.endPos.x);
    EXPECT_TRUE(ufo.giftBtn->interactable);
}

TEST_F(GiftTest, TheUfoFliesUnderThePanelsAndTheirDimming) {
    LandGift();
    Tap(*Ufo().giftBtn);
    Frames(20);
    const std::vector<const Node*> order = engine.scene.CanvasDrawOrder();
    // Gives a node's place in the draw order, where a lower place is painted first and so lies
    // underneath. A node that is not in the list gets order.size(), a place after all the drawn
    // ones.
    const auto at = [&order](const Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    ASSERT_NE(Gift().maskPanel, nullptr);
    EXPECT_LT(at(Ufo().ufoImage), at(Gift().maskPanel));
    EXPECT_LT(at(Ufo().giftBtn), at(Gift().maskPanel));
    EXPECT_LT(at(Gift().maskPanel), at(&Gift()));
}

TEST_F(GiftTest, AnUntouchedGiftGoesAfterThreeMinutes) {
    LandGift();
    // LandGift ends 7.1 s after take-off, so the UFO must still be there about 186.1 s after it
    // and be gone by 187.2 s. With a wait of 180 s, the gift's time has to start between 6.1 s and
    // 7.2 s into the flight.
    Wait(UFO::kGiftWaitSeconds - 1);
    EXPECT_TRUE(game->bonus.ufo->Shown());
    Wait(1.1);
    EXPECT_FALSE(game->bonus.ufo->Shown());
    EXPECT_FALSE(Ufo().giftBtn->Shown());
    EXPECT_FALSE(Ufo().giftBtn->interactable);
    // The rainbow must be back at zero width, or the next flight would begin with it already open.
    EXPECT_EQ(Ufo().rainbowImage->localScale, (Vec2{0, 1}));
    // The next one flies the whole way again.
    game->ShowUFO();
    EXPECT_FLOAT_EQ(Ufo().ufoImage->localPosition.x, Ufo().startPos.x);
}

TEST_F(GiftTest, TheLandedGiftOpensACurrencyGiftAndPaysItAfterTheVideo) {
    std::set<int> kinds;
    // The kind is drawn anew each round. The loop ends once all three have been seen, and after
    // twelve rounds at the latest.
    for (int round = 0; round < 12 && kinds.size() < 3; ++round) {
        SCOPED_TRACE(round);
        LandGift();
        Tap(*Ufo().giftBtn);
        ASSERT_TRUE(Gift().Shown());
        const int kind = Gift().id;
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 2);
        kinds.insert(kind);
        const int cnt = Gift().cnt;
        EXPECT_EQ(Gift().cntText->text, std::to_string(cnt));
        // The balance is taken after the panel is open and before the video, so the difference is
        // this gift alone.
        const auto before = Wallet();
        const int ads = game->myInfo.adCnt;
        WatchThrough(*Gift().okBtn);
        auto expected = before;
        expected[kind] += cnt;
        EXPECT_EQ(Wallet(), expected);
        EXPECT_EQ(game->myInfo.adCnt, ads + 1);
        EXPECT_FALSE(Gift().Shown());
        // The UFO is gone by now because Wallet, called just above, let three seconds pass.
        // Checked straight after the video, it could still be waiting out its 1.1 s.
        EXPECT_FALSE(game->bonus.ufo->Shown());
        if (kind == 2) {
            EXPECT_EQ(Gift().type, 1);
        }
    }
    EXPECT_EQ(kinds.size(), 3u) << "the gift is cash, stars or diamonds at random";
}

TEST_F(GiftTest, EachKindShowsItsTitlePictureAndAmount) {
    game->myInfo.makeCash = 40;
    const struct {
        int kind;
        // An amount must be minCnt plus whole steps. For stars, (cnt - 300) % 100 == 0 within 300
        // to 500 leaves 300, 400 and 500. Cash has equal ends, so it must be exactly 1600, which
        // is 40 times the price set above.
        int minCnt, maxCnt, step;
    } cases[] = {{0, 1600, 1600, 1}, {1, 300, 500, 100}, {2, 10, 20, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int draw = 0; draw < 20; ++draw) {
            Gift().Open(c.kind);
            EXPECT_EQ(Gift().titleText->text, Entry("English", "other", 11 + c.kind));
            EXPECT_EQ(Gift().itemImage->picture, Gift().itemSprites[c.kind]);
            EXPECT_EQ(Gift().itemImage->localScale, (Vec2{0.5f, 0.5f}));
            EXPECT_GE(Gift().cnt, c.minCnt);
            EXPECT_LE(Gift().cnt, c.maxCnt);
            EXPECT_EQ((Gift().cnt - c.minCnt) % c.step, 0);
            EXPECT_TRUE(Gift().cntText->Shown());
        }
        Gift().Hide();
    }
}

TEST_F(GiftTest, AfterALostStageTheGiftIsACurrencyByChargeType) {
    game->myInfo.makeCash = 40;
    std::set<int> seen;
    for (int draw = 0; draw < 40; ++draw) {
        Gift().Open(ADGiftPanel::kStageFailGift);
        const int charge = Gift().chargeType;
        seen.insert(charge);
        EXPECT_EQ(Gift().titleText->text, Entry("English", "other", 11 + charge));
        // Cash after a lost stage has a picture of its own at index 3. Stars and diamonds use
        // indices 1 and 2, as in the UFO's gift.
        EXPECT_EQ(Gift().itemImage->picture, Gift().itemSprites[charge == 0 ? 3 : charge]);
        const int cnt = Gift().cnt;
        // These amounts are smaller than the UFO's: with the price at 40, cash is 1200 instead of
        // 1600, stars stop at 400 instead of 500 and diamonds at 15 instead of 20.
        const bool fits = charge == 0   ? cnt == 1200
                          : charge == 1 ? cnt == 200 || cnt == 300 || cnt == 400
                                        : cnt >= 10 && cnt <= 15;
        EXPECT_TRUE(fits) << charge << ": " << cnt;
    }
    EXPECT_EQ(seen.size(), 3u);
    // Paid in its own currency; a UFO in flight is left alone.
    game->ShowUFO();
    Gift().Open(ADGiftPanel::kStageFailGift);
    // Opening the panel draws again, so the currency and amount are read anew. The wallet is
    // indexed by chargeType, since the kind passed to Open names the occasion and not a currency.
    const int charge = Gift().chargeType;
    const int cnt = Gift().cnt;
    const auto before = Wallet();
    WatchThrough(*Gift().okBtn);
    auto expected = before;
    expected[charge] += cnt;
    EXPECT_EQ(Wallet(), expected);
    EXPECT_TRUE(game->bonus.ufo->Shown());
}

TEST_F(GiftTest, ALostBossOffersARetryWithNoAmountAndPaysNoCurrency) {
    game->myInfo.bossFail = 1;
    const int stage = game->myInfo.stage;
    Gift().Open(ADGiftPanel::kBossRetryGift);
    EXPECT_EQ(Gift().titleText->text, Entry("English", "other", 14));
    EXPECT_EQ(Gift().itemImage->picture, Gift().itemSprites[4]);
    EXPECT_EQ(Gift().itemImage->localScale, (Vec2{1, 1}));
    EXPECT_FALSE(Gift().cntText->Shown());
    const auto before = Wallet();
    // The video's reward here is progress: the stage goes up by one, the boss failure is cleared
    // and the booster is switched on. The video still counts towards adCnt.
    WatchThrough(*Gift().okBtn);
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(game->myInfo.stage, stage + 1);
    EXPECT_EQ(game->myInfo.bossFail, 0);
    EXPECT_TRUE(game->stageFlow.isHpBooster);
    EXPECT_EQ(game->myInfo.adCnt, 1);
}

TEST_F(GiftTest, ClosingAUfoGiftLosesItButAStageGiftLeavesTheUfo) {
    for (bool byMask : {false, true}) {
        SCOPED_TRACE(byMask);
        LandGift();
        Tap(*Ufo().giftBtn);
        Frames(20);
        if (byMask) {
            TapAt({60, 60});  // the dimmed edge beside the panel
        } else {
            Tap(*Gift().xBtn);
        }
        Wait(0.5);
        EXPECT_FALSE(Gift().Shown());
        EXPECT_FALSE(game->bonus.ufo->Shown());
    }
    // This gift was opened by a lost stage and not by tapping the UFO, so closing it must not take
    // the flying UFO away.
    game->ShowUFO();
    Gift().Open(ADGiftPanel::kStageFailGift);
    Frames(20);
    Tap(*Gift().xBtn);
    Wait(0.5);
    EXPECT_TRUE(game->bonus.ufo->Shown());
    EXPECT_EQ(game->myInfo.adCnt, 0);
}

TEST_F(GiftTest, AStarOrDiamondGiftTakesOnlyItsOwnUfoAwayASecondLater) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        LandGift();
        Tap(*Ufo().giftBtn);
        // The tap opened a random kind. Opening again with a fixed one makes sure that stars and
        // diamonds are both covered.
        Gift().Open(kind);
        WatchThrough(*Gift().okBtn);
        ASSERT_FALSE(Gift().Shown());
        ASSERT_TRUE(game->bonus.ufo->Shown());  // it goes 1.1 s after the pay
        // Gone early with its gift's time up, and a kill sends the next flight at once.
        game->bonus.ufo->SetShown(false);
        game->ShowUFO();
        // The payment's 1.1 s timer may still be running when the new flight starts. Waiting 1.2 s
        // passes the moment it would fire, so a timer that ignored which flight it belongs to
        // would hide the new UFO.
        Wait(1.2);
        EXPECT_TRUE(game->bonus.ufo->Shown()) << "the new flight goes on";
        // ShowUFO does nothing while a UFO is shown, so it has to be put away before the next
        // round.
        game->bonus.ufo->SetShown(false);
    }
}

TEST_F(GiftTest, OneVideoPaysOneGiftOnly) {
    LandGift();
    Tap(*Ufo().giftBtn);
    Gift().Open(1);  // stars: paid at once
    const int cnt = Gift().cnt;
    // Stars are read directly, as Wallet would let three seconds pass and the UFO would be gone
    // before the check that it is still there.
    const int stars = game->myInfo.star;
    WatchThrough(*Gift().okBtn);
    EXPECT_EQ(game->myInfo.star, stars + cnt);
    // A late second report of the same video calls the stored reward again.
    ads().RewardCallBack();
    Gift().OkBtnClick();
    EXPECT_EQ(game->myInfo.star, stars + cnt);
    EXPECT_EQ(game->myInfo.adCnt, 1);
    // The UFO leaves 1.1 s after a star gift.
    EXPECT_TRUE(game->bonus.ufo->Shown());
    Wait(1.2);
    EXPECT_FALSE(game->bonus.ufo->Shown());
}

TEST_F(GiftTest, WithNoVideoTheGiftPanelStaysAndNothingIsPaid) {
    Launch(AdSequence::Marlin, "");
    LandGift();
    Tap(*Ufo().giftBtn);
    const auto before = Wallet();
    Tap(*Gift().okBtn);
    EXPECT_TRUE(Warned());
    EXPECT_TRUE(Gift().Shown());
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(game->myInfo.adCnt, 0);
}

TEST_F(GiftTest, FiveCountedVideosUncoverThirtyDiamonds) {
    // One short of five, so a single video takes the count to 5/5 and uncovers the collect button.
    game->myInfo.adCnt = 4;
    Gift().Open(2);
    ADRewardPanel& count = *Gift().rewardPanel;
    Frames(30);
    EXPECT_EQ(count.cntText->text, "4/5");
    EXPECT_TRUE(count.btnMaskImage->Shown());
    // Covered, the button is grey with dark words that still read.
    EXPECT_EQ(count.getBtn->picture, kGreyButton);
    EXPECT_EQ(count.getText->color, kInk);
    const int dias = game->myInfo.diamond;
    count.GetReward();  // covered: nothing
    EXPECT_EQ(game->myInfo.diamond, dias);
    const int cnt = Gift().cnt;
    WatchThrough(*Gift().okBtn);
    EXPECT_EQ(game->myInfo.adCnt, 5);
    EXPECT_EQ(count.cntText->text, "5/5");
    // The text changes at once, but the bar fills over some frames and is full only after these.
    Frames(31);
    EXPECT_FLOAT_EQ(count.fillImage->FillAmount(), 1);
    // The boost panel's count shows the same, and its collect button is uncovered.
    BoostPanel& boost = OpenBoost(0);
    ADRewardPanel& boostCount = *boost.aDRewardPanel;
    EXPECT_EQ(boostCount.cntText->text, "5/5");
    EXPECT_FALSE(boostCount.btnMaskImage->Shown());
    EXPECT_EQ(boostCount.getBtn->picture, kGreenButton);
    EXPECT_EQ(boostCount.getText->color, Color::White());
    game->myInfo.adCnt = 7;  // videos past five carry over
    Tap(*boostCount.getBtn);
    // The sum has two parts: cnt from the watched gift and 30 from collecting. Collecting takes
    // five videos off the count, so 7 leaves 2.
    EXPECT_EQ(game->myInfo.diamond, dias + cnt + 30);
    EXPECT_EQ(game->myInfo.adCnt, 2);
    EXPECT_EQ(boostCount.cntText->text, "2/5");
    Frames(2);
    EXPECT_TRUE(boostCount.btnMaskImage->Shown());
    // With 2/5 the button is covered again, so a second tap must leave the diamonds as they are.
    Tap(*boostCount.getBtn);
    EXPECT_EQ(game->myInfo.diamond, dias + cnt + 30);
}

}  // namespace
}  // namespace ww
