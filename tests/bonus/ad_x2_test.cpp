/*
 * Opens the panel that offers a daily item at its plain count or, for a watched video, at twice
 * the count, and checks what is granted and when the offer is sold. StarGift writes daily record 0
 * and builds an offer whose callbacks only log to `grants` and `soldMarks`, so a test sees what
 * the panel asks for without the shop giving anything. The sale is read from the record itself,
 * which turns sold although markSold only counts here.
 */
#include "bonus/ad_x2_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bonus/support/bonus_fixture.h"

namespace ww {
namespace {

class ADX2Test : public BonusTest {
protected:
    // The daily gift (record 0) of `cnt` stars, recording what the shop is asked to do.
    ADX2Panel::Offer StarGift(int cnt) {
        game->myInfo.dayShopDatas[0] = DayShopData("star", cnt, 0, 0);
        ADX2Panel::Offer offer;
        offer.dayid = 0;
        offer.itemID = "star";
        offer.cnt = cnt;
        offer.picture = "Sprite/star";
        offer.getItem = [this](const std::string& item, int count) {
            grants.emplace_back(item, count);
        };
        offer.markSold = [this] { ++soldMarks; };
        return offer;
    }
    ADX2Panel& Panel() { return *game->bonus.aDX2Panel; }
    bool Sold() const { return game->myInfo.dayShopDatas[0].isSell == 1; }

    std::vector<std::pair<std::string, int>> grants;
    int soldMarks = 0;
};

TEST_F(ADX2Test, TakenOnceTheOfferGivesItsCount) {
    Panel().Open(StarGift(3));
    ASSERT_TRUE(Panel().Shown());
    EXPECT_EQ(Panel().cntText->text, "X3");
    EXPECT_EQ(Panel().itemImage->picture, "Sprite/star");
    EXPECT_EQ(Panel().okText->text, Entry("English", "shop", 0));
    Frames(20);
    // The result is dropped on purpose: the call clears what was counted so far, so the next one
    // reports the tap alone.
    Played("Button");
    Tap(*Panel().Find("buyBtn"));
    EXPECT_EQ(Played("Button"), 1);
    EXPECT_EQ(grants, (std::vector<std::pair<std::string, int>>{{"star", 3}}));
    EXPECT_EQ(soldMarks, 1);
    EXPECT_TRUE(Sold());
    EXPECT_FALSE(Panel().Shown());
    EXPECT_EQ(game->myInfo.adCnt, 0) << "the double panel's videos do not count";
}

TEST_F(ADX2Test, AVideoGivesTwiceTheCountOnceAndASoldOfferDoesNotOpen) {
    Panel().Open(StarGift(3));
    // The cast is unchecked, so the name passed to Find must belong to a Button.
    WatchThrough(*static_cast<const Button*>(Panel().Find("adBuyBtn")));
    // One grant of 2 x 3, not two grants of 3.
    EXPECT_EQ(grants, (std::vector<std::pair<std::string, int>>{{"star", 6}}));
    EXPECT_EQ(soldMarks, 1);
    EXPECT_TRUE(Sold());
    EXPECT_FALSE(Panel().Shown());
    EXPECT_EQ(game->myInfo.adCnt, 0);
    // A late report of the same video, and the sold offer asked for again, pay nothing.
    ads().RewardCallBack();
    Panel().ADBuy();
    Panel().BuyBtnClick();
    Panel().Open(StarGift(3));
    game->myInfo.dayShopDatas[0].isSell = 1;
    Panel().Open(StarGift(3));
    EXPECT_EQ(grants.size(), 1u);
}

TEST_F(ADX2Test, WithNoVideoTheOfferStaysForSale) {
    Launch(AdSequence::Marlin, "");
    Panel().Open(StarGift(2));
    Frames(20);
    Tap(*Panel().Find("adBuyBtn"));
    EXPECT_TRUE(Warned());
    EXPECT_FALSE(Panel().Shown());
    // Two seconds give a late reward time to land, which would show up in `grants`.
    Wait(2);
    EXPECT_TRUE(grants.empty());
    EXPECT_FALSE(Sold());
}

TEST_F(ADX2Test, AnOfferOutsideTheRecordsOpensNothing) {
    ADX2Panel::Offer offer = StarGift(3);
    // Only dayid changes in an otherwise valid offer, so the id alone is what keeps the panel
    // shut.
    for (int dayid : {-1, 5, 1000}) {
        offer.dayid = dayid;
        Panel().Open(offer);
        EXPECT_FALSE(Panel().Shown()) << dayid;
    }
}

}  // namespace
}  // namespace ww
