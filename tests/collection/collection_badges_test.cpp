/*
 * Checks the badges of the collection and the shop, the card lookup, and the panel that presents a
 * new cat. The badge images follow the game's state only at a regular look, so those tests change
 * the state and then let enough time pass for the next one. The lookup and the panel answer at
 * once and need no wait.
 */
#include <gtest/gtest.h>

#include "collection/card_art.h"
#include "collection/new_cat_panel.h"
#include "collection/support/collection_fixture.h"
#include "platform/image.h"

namespace ww {
namespace {

using CollectionBadgeTest = CollectionTest;

TEST_F(CollectionBadgeTest, TheCollectionBadgeFollowsTheNoveltyCounts) {
    Open(Saved());
    EXPECT_FALSE(game->CheckNewCat());
    EXPECT_FALSE(game->collection.catNewImage->Shown());
    game->myInfo.newCnt[5] = 1;
    EXPECT_TRUE(game->CheckNewCat());
    // CheckNewCat reads the counts directly, but the image changes only at a look every two
    // seconds, so the wait is a little longer than that.
    Wait(2.1);
    EXPECT_TRUE(game->collection.catNewImage->Shown());
    game->myInfo.newCnt[5] = 0;
    Wait(2.1);
    EXPECT_FALSE(game->collection.catNewImage->Shown());
}

TEST_F(CollectionBadgeTest, TheShopBadgeWaitsHalfAMinutePastTheFreeBoxOrTheRefill) {
    // The badge looks every two seconds and the game's clock runs on by then, so the cases
    // keep a second of margin either side of the half minute.
    const struct {
        // Seconds by which each time lies in the past; -100 puts the free box 100 seconds ahead.
        // One of the two reaching the half minute is enough.
        int freeBoxPast, refillPast;
        bool shown;
    } cases[] = {{28, 0, false}, {30, 0, true}, {0, 30, true}, {-100, 28, false}};
    for (const auto& c : cases) {
        Open(Saved());
        Wait(1.1);  // the return check sets the game's clock first
        const DateTime now{2026, 12, 24, 10, 0, 0};
        game->currentTime = now;
        game->shop.freeBoxTime = now.AddSeconds(-c.freeBoxPast);
        game->shop.dayShopResetTime = now.AddSeconds(-c.refillPast);
        // With the 1.1 seconds above this passes the first look at two seconds. The clock has
        // moved on about a second by then, so 28 is still below the half minute and 30 is beyond
        // it.
        Wait(1.0);
        EXPECT_EQ(game->shop.shopNewImage->Shown(), c.shown)
            << c.freeBoxPast << " " << c.refillPast;
        scene.Close();
    }
}

TEST_F(CollectionBadgeTest, GetCardDataFindsACardByItsIdOrNone) {
    Open(Saved());
    // Card 27 has the highest id, so 28 and -1 lie just outside the range on either side.
    ASSERT_NE(game->GetCardData(27), nullptr);
    EXPECT_EQ(game->GetCardData(27)->cardID, 27);
    EXPECT_EQ(game->GetCardData(28), nullptr);
    EXPECT_EQ(game->GetCardData(-1), nullptr);
}

using CollectionNewCatTest = CollectionTest;

TEST_F(CollectionNewCatTest, APresentedCatShowsItsNameRarityElementAndWhatItDoes) {
    Open(Saved());
    NewCatPanel& panel = *game->collection.newCatPanel;
    panel.SetInfo(8);
    EXPECT_TRUE(panel.Shown());
    const TextManager& texts = *TextManager::Instance;
    EXPECT_EQ(panel.titleText->text, texts.GetTutorial(0));
    EXPECT_EQ(panel.nameText->text, texts.GetCat(8));
    EXPECT_EQ(panel.descText->text, Upgrade(42));
    EXPECT_EQ(panel.rarityText->text, texts.GetRarity(0));
    EXPECT_EQ(panel.rarityText->color, kRarityColors[0]);
    EXPECT_EQ(panel.okText->text, texts.GetShop(0));
    EXPECT_EQ(panel.elementImage->picture, "Sprite/element_ice");
    EXPECT_EQ(panel.outlineImage->picture, "Sprite/outline_ice");
    EXPECT_EQ(panel.catImage->picture, "Sprite/cat_8");
    // A cat the game never presents keeps the last description.
    panel.SetInfo(9);
    EXPECT_EQ(panel.descText->text, Upgrade(42));
    // The rarity still changes with the new cat, so keeping the description does not mean the call
    // was ignored.
    EXPECT_EQ(panel.rarityText->text, texts.GetRarity(1));
}

}  // namespace
}  // namespace ww
