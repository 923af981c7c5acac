// The shop's pages and purchases: which page shows what, paying and granting boxes, stars
// and cards through the confirmation, short balances, one payment per confirmation, and the
// counters.
#include <gtest/gtest.h>

#include "shop/box_open_panel.h"
#include "shop/box_reward_info_panel.h"
#include "shop/day_shop.h"
#include "shop/support/shop_fixture.h"

namespace ww {
namespace {

// Googletest builds the fixture anew for each test, but the cases inside one test share a single
// game and must set the balances they need themselves.
class ShopPanelTest : public ShopFixture, public ::testing::Test {};

// Pages outside 0 to 2 fall back to page 0. The case 3 comes right after page 2, so it proves a
// real switch and not just a page left standing. The title entries start at 4: asking for 3 shows
// page 0 and entry 4.
TEST_F(ShopPanelTest, EachPageShowsItsOwnOffersTitleAndButtons) {
    const struct {
        int asked;
        int shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    OpenShop(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Shop().ShopOpen(c.asked);
        EXPECT_EQ(Shop().id, c.shown);
        EXPECT_EQ(Shop().titleText->text, Entry("English", "shop", 4 + c.shown));
        for (int page = 0; page < ShopPanel::kPageCount; ++page) {
            EXPECT_EQ(Shop().Page(page).Shown(), page == c.shown);
            EXPECT_EQ(Shop().btns[page]->color == Color::White(), page == c.shown);
        }
        EXPECT_EQ(Shop().rewardInfoBtn->Shown(), c.shown == ShopPanel::kBoxPage);
        EXPECT_EQ(Shop().dayShopResetBtn->Shown(), c.shown == ShopPanel::kDailyPage);
    }
}

TEST_F(ShopPanelTest, TheTopBarOpensTheDailyPageAndNamesTheOffersInOrder) {
    OpenShop(2);
    // OpenShop itself taps a page button, so the shop is closed and opened again by the top bar
    // alone to see which page it picks.
    Shop().xBtnClick();
    game->ShopBtnClick();
    Seconds(0.4);
    EXPECT_EQ(Shop().id, ShopPanel::kDailyPage);
    EXPECT_TRUE(game->panels.Paused());
    // The fixture has no config/shop.json: the built-in offers stand in, and it is said so.
    EXPECT_EQ(Shop().offersProblem, "config/shop.json is missing");
    ASSERT_EQ(Shop().offers.size(), 6u);
    // Names go by position, not by item: offer 0 takes entry 13 and offer 5 entry 18, so
    // reordering the offers means reordering the table.
    for (size_t i = 0; i < Shop().offers.size(); ++i)
        EXPECT_EQ(Shop().itemNameTexts[i]->text,
                  Entry("English", "shop", 13 + static_cast<int>(i)));
    EXPECT_EQ(Shop().freeText->text, Entry("English", "shop", 9));
    EXPECT_EQ(Shop().rewardInfoText->text, Entry("English", "shop", 11));
}

TEST_F(ShopPanelTest, APriceEqualToTheBalanceBuysAndLeavesNothing) {
    const struct {
        std::string item;
        int cnt;
        int boxid;  // the box screen's kind, -1 for stars
    } cases[] = {{"gold", 1, 1}, {"diamond", 1, 2}, {"legend", 1, 3}, {"star", 3500, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        OpenShop(c.boxid < 0 ? ShopPanel::kStarPage : ShopPanel::kBoxPage);
        BuyPanel& offer = Offer(c.item, c.cnt);
        // Exactly the price, the smallest balance that may buy: a comparison that asks for more
        // than the price would end in the warning instead.
        game->myInfo.diamond = offer.price;
        const int stars = game->myInfo.star;
        TapBuy(offer);
        EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"ShopPanel", "BuyOkPanel"}));
        Tap(*Ok().buyBtn);
        EXPECT_EQ(game->myInfo.diamond, 0);
        EXPECT_EQ(Shop().diaText->text, "0");
        EXPECT_FALSE(Ok().Shown());
        if (c.boxid >= 0) {
            // The box waits in the record until it is tapped open.
            EXPECT_EQ(*BoxOpenPanel::Counter(game->myInfo, c.boxid), 1);
            EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"ShopPanel", "BoxOpenPanel"}));
            EXPECT_EQ(game->shop.boxOpenPanel->boxid, c.boxid);
            Seconds(0.4);
            Tap(*game->shop.boxOpenPanel->boxBtn);
            // Long enough for the shaking to end and the first item to show; by then the opened
            // box has left the counter, 1 to 0.
            Seconds(3.5);
            EXPECT_EQ(*BoxOpenPanel::Counter(game->myInfo, c.boxid), 0);
            game->shop.boxOpenPanel->EndBtnClick();
        } else {
            EXPECT_EQ(game->myInfo.star, stars + c.cnt);
            EXPECT_TRUE(Ok().resultPanel->Shown());
            EXPECT_EQ(Ok().resultPanel->countText->text, "X3500");
            EXPECT_EQ(Ok().resultPanel->nameText->text, Entry("English", "shop", 1));
            Seconds(0.4);
            Tap(*Ok().resultPanel->okBtn);
        }
        Seconds(0.6);
        EXPECT_EQ(OpenPanels(), std::vector<std::string>{"ShopPanel"});
        Shop().xBtnClick();
    }
}

TEST_F(ShopPanelTest, AShortBalanceWarnsAndNeitherSpendsNorGrants) {
    const struct {
        int priceType;
        int warning;
    } cases[] = {{1, WarningPanel::kDiamondsShort}, {0, WarningPanel::kStarsShort}};
    OpenShop(ShopPanel::kBoxPage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priceType);
        BuyPanel& offer = Offer("gold");
        offer.priceType = c.priceType;
        // Both balances are one short, so the warning has to follow the offer's priceType: 1 asks
        // for diamonds, 0 for stars.
        game->myInfo.diamond = game->myInfo.star = offer.price - 1;
        const MyInfo before = game->myInfo;
        TapBuy(offer);
        Tap(*Ok().buyBtn);
        EXPECT_FALSE(Ok().Shown());
        EXPECT_TRUE(Warning().Shown());
        EXPECT_EQ(Warning().id, c.warning);
        EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"ShopPanel", "WarningPanel"}));
        EXPECT_EQ(game->myInfo.diamond, before.diamond);
        EXPECT_EQ(game->myInfo.star, before.star);
        EXPECT_EQ(game->myInfo.goldBoxCnt, 0);
        EXPECT_FALSE(game->shop.boxOpenPanel->Shown());
        Seconds(0.4);
        Warning().Hide();
    }
}

TEST_F(ShopPanelTest, OneConfirmationPaysOnce) {
    OpenShop(ShopPanel::kStarPage);
    BuyPanel& offer = Offer("star", 1000);
    // Enough for ten purchases, so a second payment would not be stopped by a short balance: it
    // would leave 8 prices instead of 9, and 2000 stars.
    game->myInfo.diamond = 10 * offer.price;
    TapBuy(offer);
    // Called directly with no frame in between, so the first call must shut out further payment at
    // once, not when the closing movement ends.
    Ok().BuyBtnClick();
    Ok().BuyBtnClick();  // a second tap once it has closed
    Frames(1);
    EXPECT_EQ(game->myInfo.diamond, 9 * offer.price);
    EXPECT_EQ(game->myInfo.star, 1000);
}

TEST_F(ShopPanelTest, ATamperedOfferNeitherPaysNorTakes) {
    const struct {
        int cnt;
        int price;
    } cases[] = {{100, -50}, {-5, 0}, {0, 0}};
    OpenShop(ShopPanel::kStarPage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        game->myInfo.star = game->myInfo.diamond = 100;
        // Hands the values straight to the confirmation, past the shop's own offers, so the
        // confirmation itself has to cope with them.
        Ok().SetInfo("Sprite/star", "star", c.cnt, 1, c.price, "stars");
        Seconds(0.4);
        Tap(*Ok().buyBtn);
        EXPECT_FALSE(Ok().Shown());
        EXPECT_EQ(game->myInfo.star, 100);
        // Each price here is zero or less, so max gives 0 and 100 diamonds are expected. Simply
        // subtracting -50 would have made them 150.
        EXPECT_EQ(game->myInfo.diamond, 100 - std::max(c.price, 0));
    }
}

// Cards below 24 are cats and the rest upgrades, so card 26 is upgrade entry 2, counted on page 0
// and shown without a rarity. Cats 5 and 0 count on pages 2 and 1. Each card is bought twice,
// because only the change from no copies to some may raise the page's count.
TEST_F(ShopPanelTest, ACardBoughtForTheFirstTimeCountsOnItsOwnCollectionPage) {
    OpenShop(ShopPanel::kDailyPage);
    const struct {
        int card;
        size_t page;
    } cases[] = {{5, 2}, {0, 1}, {26, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        game->myInfo.cardDatas[c.card].curCnt = 0;  // a card the player never had
        game->myInfo.star = 200;
        for (int time = 0; time < 2; ++time) {
            const std::vector<int> counts = game->myInfo.newCnt;
            const int copies = game->myInfo.cardDatas[c.card].curCnt;
            // The name passed in is not what appears: for a card the confirmation looks the name
            // up by card number.
            Ok().SetInfo("Sprite/x", std::to_string(c.card), 3, 0, 100, "ignored");
            Seconds(0.4);
            EXPECT_EQ(Ok().itemImage->localScale.x, 0.7f);
            EXPECT_EQ(Ok().nameText->text, c.card < 24 ? Entry("English", "cat", c.card)
                                                       : Entry("English", "upgrade", c.card - 24));
            Tap(*Ok().buyBtn);
            EXPECT_EQ(game->myInfo.cardDatas[c.card].curCnt, copies + 3);
            // Only the first purchase is news; the second copy adds none.
            EXPECT_EQ(game->myInfo.newCnt[c.page], counts[c.page] + (time == 0));
            EXPECT_EQ(Ok().resultPanel->newObj->Shown(), time == 0);
            EXPECT_EQ(Ok().resultPanel->countText->text, "X3");
            EXPECT_EQ(Ok().resultPanel->rarityText->Shown(), c.card < 24);
            EXPECT_FALSE(Ok().Shown());
            Seconds(0.4);
            Tap(*Ok().resultPanel->okBtn);
            Seconds(0.5);
        }
        EXPECT_EQ(game->myInfo.star, 0);
    }
}

TEST_F(ShopPanelTest, ADailyOfferIsTakenOnceWhateverItCosts) {
    OpenShop(ShopPanel::kDailyPage);
    BuyPanel& offer = *game->shop.dayShop->buyPanels[1];
    for (int priceType : {0, 1}) {
        SCOPED_TRACE(priceType);
        // The record holds the sold mark, and SetItem carries it to the panels; without both steps
        // the second round would find the offer still sold and its button dead.
        game->myInfo.dayShopDatas[1].isSell = 0;
        game->shop.dayShop->SetItem();
        offer.priceType = priceType;
        game->myInfo.star = game->myInfo.diamond = offer.price;
        TapBuy(offer);
        // The confirmation keeps a pointer to the daily offer so that paying can mark it sold, in
        // the panel and in the record, and lets go of it afterwards.
        EXPECT_EQ(Ok().buyPanel, &offer);
        Tap(*Ok().buyBtn);
        EXPECT_EQ(offer.isSell, 1);
        EXPECT_EQ(game->myInfo.dayShopDatas[1].isSell, 1);
        EXPECT_EQ(Ok().buyPanel, nullptr);
        // A sold offer's button does nothing.
        offer.BuyBtnClick();
        EXPECT_FALSE(Ok().Shown());
        Seconds(0.4);
        Ok().resultPanel->XBtnClick();
        Seconds(0.5);
    }
}

TEST_F(ShopPanelTest, TheCountersCountUpInHalfASecond) {
    OpenShop(ShopPanel::kStarPage);
    game->myInfo.star = 600;
    Shop().IncreaseMoney(0);
    // Halfway through the count from 0 to 600 the text should be near 300; the wide bounds leave
    // room for how the count moves.
    Seconds(0.25);
    const int halfway = std::stoi(Shop().starText->text);
    EXPECT_GT(halfway, 200);
    EXPECT_LT(halfway, 400);
    Seconds(0.3);
    EXPECT_EQ(Shop().starText->text, "600");
    // A balance below the number shown is shown at once.
    game->myInfo.star = 10;
    Shop().IncreaseMoney(0);
    Frames(1);
    EXPECT_EQ(Shop().starText->text, "10");
    // A balance changed elsewhere (a box draw) shows once no count runs.
    game->myInfo.diamond = 77;
    Frames(1);
    EXPECT_EQ(Shop().diaText->text, "77");
}

// Stacks a purchase's result card and a warning over the shop, then closes only the shop. Both
// must vanish with it, along with the card's separate dimming mask, and the pause must end.
TEST_F(ShopPanelTest, ClosingTheShopTakesItsPanelsAlong) {
    OpenShop(ShopPanel::kStarPage);
    game->myInfo.diamond = 1000;
    TapBuy(Offer("star", 1000));
    Tap(*Ok().buyBtn);
    ASSERT_TRUE(Ok().resultPanel->Shown());
    Warning().SetInfo(WarningPanel::kDiamondsShort);
    Seconds(0.4);
    Shop().xBtnClick();
    EXPECT_FALSE(Shop().Shown());
    EXPECT_FALSE(Warning().Shown());
    EXPECT_FALSE(Ok().resultPanel->Shown());
    EXPECT_FALSE(Ok().resultPanel->dimMask->Shown());
    EXPECT_TRUE(game->panels.Empty());
    Frames(1);
    EXPECT_FALSE(game->panels.Paused());
}

TEST_F(ShopPanelTest, TheBoxContentsOpenFromTheBoxPage) {
    OpenShop(ShopPanel::kBoxPage);
    Tap(*Shop().rewardInfoBtn);
    Seconds(0.4);
    EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"ShopPanel", "BoxRewardInfoPanel"}));
    EXPECT_EQ(game->shop.boxRewardInfoPanel->titleText->text, Entry("English", "shop", 11));
}

// The warning's buy button has two cases. With the shop open it switches the page and closes the
// warning; with another screen open it opens the shop over that screen, already on the star page.
TEST_F(ShopPanelTest, TheStarsWarningLeadsToTheStarPage) {
    OpenShop(ShopPanel::kBoxPage);
    Warning().SetInfo(WarningPanel::kStarsShort);
    Seconds(0.4);
    Warning().BuyBtnClick();
    EXPECT_EQ(Shop().id, ShopPanel::kStarPage);
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"ShopPanel"});
    // From elsewhere the shop opens above what asked for it.
    Shop().xBtnClick();
    game->shop.bgPanel->Show();
    Seconds(0.4);
    Warning().SetInfo(WarningPanel::kStarsShort);
    Seconds(0.4);
    Warning().BuyBtnClick();
    EXPECT_EQ(OpenPanels(), (std::vector<std::string>{"BGPanel", "ShopPanel"}));
    EXPECT_GT(Shop().SiblingIndex(), game->shop.bgPanel->SiblingIndex());
    EXPECT_EQ(Shop().id, ShopPanel::kStarPage);
}

}  // namespace
}  // namespace ww
