/*
 * Checks how a bought item's card springs open, closes through OK and carries its rarity, with no
 * shop around it. The fixture puts a dimming layer and the card on the home panel layer and hands
 * the card its mask, so showing or hiding the card alone should move both. A card is filled with
 * SetItem, given a rarity if it has one, then shown, and frames are run by hand to reach the end
 * of each movement.
 */
#include "shop/item_result_panel.h"

#include <gtest/gtest.h>

#include "collection/card_art.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/support/game_fixture.h"

namespace ww {
namespace {

// A card standing alone over its dimming layer, as a purchase shows what it bought.
class ItemResultPanelTest : public GameFixture, public ::testing::Test {
protected:
    ItemResultPanelTest() {
        dim = &game->home.panelLayer->Add<Image>("dim");
        // Hidden by hand, so only showing the card can make the mask visible later.
        dim->SetShown(false);
        card = &game->home.panelLayer->Add<ItemResultPanel>("card", engine, 300);
        card->localPosition = {540, 960, 0};
        card->dimMask = dim;
    }

    Image* dim = nullptr;
    ItemResultPanel* card = nullptr;
};

TEST_F(ItemResultPanelTest, SpringsOpenOverItsMaskAndClosesThroughOk) {
    card->SetItem("Sprite/star", "Stars", 300);
    card->SetShown(true);
    EXPECT_TRUE(dim->Shown());
    EXPECT_FLOAT_EQ(card->localScale.x, 0.2f);
    EXPECT_EQ(card->okText->text, Entry("English", "shop", 0));
    EXPECT_EQ(card->countText->text, "X300");
    Frames(18);
    EXPECT_FLOAT_EQ(card->localScale.x, 1);
    Played("");
    Tap(*card->okBtn);
    card->XBtnClick();  // a second tap while it closes changes nothing
    EXPECT_EQ(Played("Button"), 1);
    Frames(24);  // 0.1 s swell and 0.3 s shrink
    EXPECT_FALSE(card->Shown());
    EXPECT_FALSE(dim->Shown());
}

TEST_F(ItemResultPanelTest, ACatCardShowsItsRarityUntilTheCardHides) {
    card->SetItem("Sprite/cat_2", "Inferno", 1);
    card->SetRarity(2, "Sprite/fx_clear_1", "Epic", kRarityColors[2]);
    card->SetShown(true);
    EXPECT_TRUE(card->rarityText->Shown());
    EXPECT_EQ(card->rarityImage->picture, "Sprite/frame_epic");
    EXPECT_EQ(card->rarityText->color, kRarityColors[2]);
    card->SetShown(false);
    EXPECT_FALSE(card->rarityText->Shown());
    EXPECT_FALSE(card->lightImage->Shown());
    card->SetShown(true);
    // No SetRarity follows here, so the frame must not linger from the cat.
    card->SetItem("Sprite/dia", "Diamonds", 20);  // a currency has no rarity
    EXPECT_FALSE(card->rarityImage->Shown());
}

}  // namespace
}  // namespace ww
