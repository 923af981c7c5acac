/*
 * Tests the daily shop on two levels: the draw functions alone on a seeded generator, and the shop
 * page inside a running game. A drawn number picks a row, the row gives copies and unit price, and
 * a full set is five records with the gift first and card offers after it. The page tests write
 * such records, then follow taps, videos and clock changes through the page and back into the
 * record. The page takes up edited records when the shop opens or SetItem runs, so edits are made
 * before one of these.
 */
#include "shop/day_shop.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "bonus/ad_x2_panel.h"
#include "bonus/day_change.h"
#include "bonus/support/bonus_fixture.h"
#include "core/date_array.h"
#include "platform/image.h"
#include "shop/buy_ok_panel.h"
#include "shop/buy_panel.h"
#include "shop/day_shop_draw.h"

namespace ww {
namespace {

// One drawn number c and the row it must select. For upgrade rows the rarity is only a filler and
// is not compared.
struct RowCase {
    int c;
    int rarity;
    bool upgrade;
    int minCopies, maxCopies, unitPrice;
};

TEST(DayOfferRowFor, EachDrawFallsInItsRow) {
    // Both ends of each range are listed, since a wrong limit shows up there first: 0-499,
    // 500-669, 670-697, 698-699 and 700-999. Numbers outside fall to the nearest row, -7 to the
    // first and 4000 to the last.
    const RowCase cases[] = {
        {0, 0, false, 2, 5, 50},     {499, 0, false, 2, 5, 50},   {500, 1, false, 2, 5, 150},
        {669, 1, false, 2, 5, 150},  {670, 2, false, 1, 2, 800},  {697, 2, false, 1, 2, 800},
        {698, 3, false, 1, 1, 2000}, {699, 3, false, 1, 1, 2000}, {700, 0, true, 2, 5, 100},
        {999, 0, true, 2, 5, 100},   {-7, 0, false, 2, 5, 50},    {4000, 0, true, 2, 5, 100},
    };
    for (const RowCase& c : cases) {
        const DayOfferRow row = DayOfferRowFor(c.c);
        EXPECT_EQ(row.upgrade, c.upgrade) << c.c;
        if (!c.upgrade) {
            EXPECT_EQ(row.rarity, c.rarity) << c.c;
        }
        EXPECT_EQ(row.minCopies, c.minCopies) << c.c;
        EXPECT_EQ(row.maxCopies, c.maxCopies) << c.c;
        EXPECT_EQ(row.unitPrice, c.unitPrice) << c.c;
    }
}

// What many draws of one table give: per card, the copies seen; every price checked.
struct DrawStats {
    // Keyed by card number: 0 to 23 are cats, four per element, and 24 upwards are upgrade cards.
    std::map<int, std::set<int>> copies;
    int draws = 0;
};

// Draws offers from one seed, checks each one's price and sold flag, and returns which copy counts
// each card came with.
DrawStats DrawMany(int unlockedTypeCnt, int draws, std::uint64_t seed) {
    Random random(seed);
    DrawStats stats;
    for (int i = 0; i < draws; ++i) {
        const DayShopData offer = DrawDayOffer(random, unlockedTypeCnt);
        const int card = std::stoi(offer.itemID);
        EXPECT_EQ(offer.isSell, 0);
        // A cat's unit price follows its rarity, card % 4: card 7 is a legend cat at 2000. Every
        // upgrade card costs 100.
        const int unit = card >= 24 ? 100 : std::array{50, 150, 800, 2000}[card % 4];
        // The price covers the whole offer: three copies of card 25 cost 300.
        EXPECT_EQ(offer.price, unit * offer.cnt) << offer.itemID;
        stats.copies[card].insert(offer.cnt);
        ++stats.draws;
    }
    return stats;
}

TEST(DrawDayOffer, FourElementsNeverOfferElectricOrDarkCats) {
    // Legend cats own only 2 of the 1000 numbers. With even draws that is about 40 in 20000, or
    // ten per legend card, so each one can be expected to turn up.
    const DrawStats stats = DrawMany(4, 20000, 7);
    for (const auto& [card, copies] : stats.copies) {
        // Four elements cover cards 0 to 15, so 16 to 23 must not appear, while upgrade cards are
        // offered regardless.
        EXPECT_TRUE(card < 16 || card >= 24) << "card " << card;
        EXPECT_LE(card, 27);
    }
    // Every cat of the four elements and every upgrade card comes up, with its copies.
    for (int card = 0; card < 16; ++card) {
        // Legend cats come singly, epic cats as one or two, normal and rare cats as two to five.
        const std::set<int> expected =
            card % 4 == 3 ? std::set<int>{1} : card % 4 == 2 ? std::set<int>{1, 2}
                                                              : std::set<int>{2, 3, 4, 5};
        // at() throws if the card was never drawn, so this also proves that every card comes up.
        EXPECT_EQ(stats.copies.at(card), expected) << "card " << card;
    }
    for (int card = 24; card < 28; ++card)
        EXPECT_EQ(stats.copies.at(card), (std::set<int>{2, 3, 4, 5})) << "card " << card;
}

TEST(DrawDayOffer, ATamperedElementCountStaysWithinTheSixElements) {
    for (int unlocked : {-3, 0, 1, 6, 99}) {
        const DrawStats stats = DrawMany(unlocked, 3000, 11);
        for (const auto& [card, copies] : stats.copies) {
            // Upgrade cards do not depend on the unlocked elements.
            if (card >= 24) continue;
            // The count is held between 1 and 6: -3 and 0 act like 1 and allow cards 0 to 3, while
            // 99 acts like 6 and allows cards 0 to 23.
            EXPECT_LT(card / 4, std::clamp(unlocked, 1, 6)) << unlocked << ": card " << card;
        }
    }
}

TEST(DrawDayGift, FiveTenOrFifteenDiamondsOrOneToThreeHundredStars) {
    Random random(3);
    std::map<std::string, std::set<int>> seen;
    for (int i = 0; i < 2000; ++i) {
        // Starts out sold and with an odd price, so the checks can tell a field the draw resets
        // from one it leaves alone.
        DayShopData gift("star", 1, 1, 77);
        DrawDayGift(random, gift);
        seen[gift.itemID].insert(gift.cnt);
        EXPECT_EQ(gift.isSell, 0);
        EXPECT_EQ(gift.price, 77) << "the gift's price is left as it was";
    }
    EXPECT_EQ(seen, (std::map<std::string, std::set<int>>{{"dia", {5, 10, 15}},
                                                          {"star", {100, 200, 300}}}));
}

TEST(DrawDaySet, FillsFiveUnsoldRecordsWhateverTheListHeld) {
    Random random(5);
    // Empty, too short, exactly right and too long: the result must have five records each time.
    for (std::size_t held : {0u, 3u, 5u, 9u}) {
        // Old records are marked sold and carry an id that is not a number, so one left behind in
        // slots 1 to 4 would fail the checks below.
        std::vector<DayShopData> offers(held, DayShopData("legend", 1, 1, 0));
        DrawDaySet(random, 6, offers);
        ASSERT_EQ(offers.size(), 5u);
        EXPECT_TRUE(offers[0].itemID == "star" || offers[0].itemID == "dia");
        for (const DayShopData& offer : offers) EXPECT_EQ(offer.isSell, 0);
        for (std::size_t i = 1; i < 5; ++i) EXPECT_NO_THROW((void)std::stoi(offers[i].itemID));
    }
}

class DayShopTest : public BonusTest {
protected:
    DayShop& Page() { return *game->shop.dayShop; }
    BuyPanel& Offer(std::size_t i) { return *Page().buyPanels[i]; }
    // Goes in through the shop button, as a player would, and gives the page half a second's worth
    // of frames or so to settle.
    void OpenShop() {
        game->ShopBtnClick();
        Frames(30);
    }
};

TEST_F(DayShopTest, AFreshInstallShowsADrawnSetNotTheStartingOffers) {
    // The fixture's first start made the record and ran the return check.
    const std::vector<DayShopData> starting = StartingRecord().dayShopDatas;
    // Fatal on failure, because the loop below indexes the records.
    ASSERT_EQ(game->myInfo.dayShopDatas.size(), 5u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NE(game->myInfo.dayShopDatas[i], starting[i]) << i;
        EXPECT_GE(game->myInfo.dayShopDatas[i].cnt * 50, 100) << "a drawn offer, not one copy";
    }
}

TEST_F(DayShopTest, ThePageShowsTheRecordsWithTheirPicturesNamesAndPrices) {
    // The fields are item, copies, sold flag and price. Only the third record is sold, so only its
    // lock may show.
    game->myInfo.dayShopDatas = {{"star", 200, 0, 0},
                                 {"7", 1, 0, 2000},
                                 {"25", 3, 1, 300},
                                 {"12", 4, 0, 200},
                                 {"3", 1, 0, 2000}};
    OpenShop();
    ASSERT_TRUE(Page().ShownInHierarchy());
    EXPECT_EQ(Offer(0).itemImage->picture, "Sprite/star");
    EXPECT_EQ(Offer(0).cntText->text, "X200");
    EXPECT_TRUE(Offer(0).buyBtn->Shown());
    EXPECT_EQ(Offer(1).itemImage->picture, "Sprite/cat_7");
    EXPECT_EQ(Offer(1).itemNameText->text, Entry("English", "cat", 7));
    EXPECT_EQ(Offer(1).itemPriceText->text, "2000");
    // The frame follows the rarity: 7 % 4 = 3, legend.
    EXPECT_EQ(Offer(1).frameImage->picture, "Sprite/frame_legend");
    // Upgrade cards start at 24, so card 25 takes its name from upgrade entry 1.
    EXPECT_EQ(Offer(2).itemNameText->text, Entry("English", "upgrade", 1));
    EXPECT_EQ(Offer(2).cntText->text, "X3");
    EXPECT_EQ(Offer(3).price, 200);
    const bool locked[] = {false, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Page().lockImages[i]->Shown(), locked[i]) << i;
}

TEST_F(DayShopTest, BuyingAnOfferMarksItSoldAndASecondTapBuysNothing) {
    // The price is for both copies together, so 250 stars must drop to 150.
    game->myInfo.dayShopDatas[2] = DayShopData("9", 2, 0, 100);
    game->myInfo.star = 250;
    OpenShop();
    const int copies = game->myInfo.cardDatas[9].curCnt;
    // The first tap only opens the confirmation panel; the purchase happens on that panel's own
    // button.
    Tap(*Offer(2).buyBtn);
    Frames(20);
    Tap(*game->shop.buyOkPanel->buyBtn);
    Frames(30);
    EXPECT_EQ(game->myInfo.star, 150);
    EXPECT_EQ(game->myInfo.cardDatas[9].curCnt, copies + 2);
    EXPECT_EQ(game->myInfo.dayShopDatas[2].isSell, 1);
    EXPECT_TRUE(Page().lockImages[2]->Shown());
    Tap(*Offer(2).buyBtn);  // the mark lies over it now
    Frames(20);
    EXPECT_FALSE(game->shop.buyOkPanel->Shown());
    EXPECT_EQ(game->myInfo.star, 150);
}

TEST_F(DayShopTest, ARefillAfterAVideoDrawsAFreshSetAndCoolsDownFiveMinutes) {
    OpenShop();
    // Every record is marked sold by hand so that the refill has flags to clear; SetItem then
    // makes the page show them.
    for (DayShopData& record : game->myInfo.dayShopDatas) record.isSell = 1;
    Page().SetItem();
    // While a refill is available this text stands where the countdown would be, the cover is off
    // and the "new" mark is on.
    EXPECT_EQ(Page().timerText->text, Entry("English", "shop", 8));
    EXPECT_FALSE(Page().maskObj->Shown());
    EXPECT_TRUE(Page().newObj->Shown());

    WatchThrough(*Page().resetBtn);
    // All five records are drawn anew, the free box's flag with them.
    for (const DayShopData& record : game->myInfo.dayShopDatas) EXPECT_EQ(record.isSell, 0);
    for (const Image* lock : Page().lockImages) EXPECT_FALSE(lock->Shown());
    EXPECT_EQ(game->shop.dayShopResetTime, game->currentTime.AddSeconds(DayShop::kRefillSeconds));
    // The end of the cool-down is kept twice, as a DateTime in the shop and as an array in the
    // record, and the two must agree.
    EXPECT_EQ(game->myInfo.dayShopResetTime, DateTimeToArr(game->shop.dayShopResetTime));
    Frames(1);
    EXPECT_EQ(Page().timerText->text, "05:00");
    EXPECT_TRUE(Page().maskObj->Shown());
    EXPECT_FALSE(Page().newObj->Shown());

    // A tap on the covered button starts no video.
    const int shows = Net("Marlin").shows;
    Tap(*Page().resetBtn);
    Frames(5);
    EXPECT_EQ(Net("Marlin").shows, shows);

    // A little over a minute leaves less than four of the five: 300 - 60.5 = 239.5 seconds, so the
    // minutes read 03.
    Wait(60.5);
    EXPECT_EQ(Page().timerText->text.substr(0, 3), "03:");
    // Together with the wait before, this passes 300 seconds, and the refill is offered again.
    Wait(240);
    EXPECT_EQ(Page().timerText->text, Entry("English", "shop", 8));
    EXPECT_FALSE(Page().maskObj->Shown());
    EXPECT_TRUE(Page().newObj->Shown());
}

TEST_F(DayShopTest, AnUnwatchedVideoDrawsNothingAndStartsNoCoolDown) {
    OpenShop();
    // Makes the video end without being watched through, so it must earn nothing.
    Net("Marlin").SetSkip(true);
    const std::vector<DayShopData> before = game->myInfo.dayShopDatas;
    const DateTime resetTime = game->shop.dayShopResetTime;
    WatchThrough(*Page().resetBtn);
    EXPECT_EQ(game->myInfo.dayShopDatas, before);
    EXPECT_EQ(game->shop.dayShopResetTime, resetTime);
    EXPECT_FALSE(Page().maskObj->Shown());
}

TEST_F(DayShopTest, TheDayChangeClearsEverySoldFlagAndRefreshesTheShownPage) {
    OpenShop();
    for (DayShopData& record : game->myInfo.dayShopDatas) record.isSell = 1;
    Page().SetItem();
    ASSERT_TRUE(Page().lockImages[1]->Shown());
    // The page stays open during the day change, so the locks have to go without the shop being
    // reopened.
    game->DayOff();
    for (const DayShopData& record : game->myInfo.dayShopDatas) EXPECT_EQ(record.isSell, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Page().lockImages[i]->Shown()) << i;
        EXPECT_EQ(Offer(i).itemID, game->myInfo.dayShopDatas[i].itemID) << i;
    }
}

TEST_F(DayShopTest, AClockSetBackLeavesAtMostFiveMinutesToWait) {
    OpenShop();
    // A reset time three years ahead is what remains when the clock was far in the future at the
    // refill and is then set back.
    game->shop.dayShopResetTime = game->currentTime.AddSeconds(86400LL * 365 * 3);
    game->myInfo.dayShopResetTime = DateTimeToArr(game->shop.dayShopResetTime);
    Frames(1);
    EXPECT_EQ(Page().timerText->text, "05:00");
    // One frame is enough to pull the time in to at most one full cool-down from now.
    EXPECT_LE(game->shop.dayShopResetTime, game->currentTime.AddSeconds(DayShop::kRefillSeconds));
    // The shortened time goes into the record too, so the saved value does not keep the long wait.
    EXPECT_EQ(game->myInfo.dayShopResetTime, DateTimeToArr(game->shop.dayShopResetTime));
    Wait(301);
    EXPECT_EQ(Page().timerText->text, Entry("English", "shop", 8));
}

TEST_F(DayShopTest, TheDiamondGiftIsTakenThroughTheDoublePanelOnly) {
    game->myInfo.dayShopDatas[0] = DayShopData("dia", 10, 0, 0);
    OpenShop();
    // A diamond gift has no plain button, unlike the star gift, which does show one.
    EXPECT_FALSE(Offer(0).buyBtn->Shown());
    const int diamonds = game->myInfo.diamond;
    Tap(*Page().giftAdBtn);
    Frames(20);
    ASSERT_TRUE(game->bonus.aDX2Panel->Shown());
    WatchThrough(*static_cast<const Button*>(game->bonus.aDX2Panel->Find("adBuyBtn")));
    // The panel doubles the gift: 10 diamonds become 20.
    EXPECT_EQ(game->myInfo.diamond, diamonds + 20);
    EXPECT_EQ(game->myInfo.dayShopDatas[0].isSell, 1);
    Frames(40);
    EXPECT_TRUE(Page().lockImages[0]->Shown());
}

TEST_F(DayShopTest, AnOfferOfACardTheGameDoesNotKnowIsNeverSold) {
    // "99" is a number beyond the last card, 27, and "abc" is no number at all. Both have to end
    // the same way: sold, locked and without a picture.
    game->myInfo.dayShopDatas[1] = DayShopData("99", 2, 0, 100);
    game->myInfo.dayShopDatas[2] = DayShopData("abc", 2, 0, 100);
    OpenShop();
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(Offer(i).isSell, 1) << i;
        EXPECT_TRUE(Page().lockImages[i]->Shown()) << i;
        EXPECT_EQ(Offer(i).itemImage->picture, "") << i;
    }
}

}  // namespace
}  // namespace ww
