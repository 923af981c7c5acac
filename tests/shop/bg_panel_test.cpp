// The background panel: what a fresh player owns and uses, buying with stars or diamonds
// (exactly the price, too little, once only; a price out of reach grey on both buy buttons),
// and a selection that reaches the board at once
// and outlives a restart.
#include <gtest/gtest.h>

#include "board/map.h"
#include "platform/settings.h"
#include "platform/sprite.h"
#include "shop/backgrounds.h"
#include "shop/support/shop_fixture.h"
#include "ui/panel_layout.h"

namespace ww {
namespace {

// Works on the running game that ShopFixture provides. The helpers read what the widgets show, so
// a test notices when the screen and the player's record disagree.
class BGPanelTest : public ShopFixture, public ::testing::Test {
protected:
    void OpenBackgrounds() {
        game->BGBtnClick();
        // Gives the panel time to open before a test taps inside it.
        Seconds(0.4);
    }
    // The background entries share one purchase panel, so reaching it through the first entry
    // serves for all of them.
    BGBuyPanel& Buy() const { return *Select(0).bGBuyPanel; }
    std::string Ground() const {
        // The cast is unchecked: the map must have a node called "ground", and it must be a
        // Sprite.
        return static_cast<const Sprite*>(game->board.map->Find("ground"))->picture;
    }
    // One flag per background in panel order, true while its lock is shown.
    std::vector<bool> Locks() const {
        std::vector<bool> locks;
        for (const BGSelectPanel* panel : Backgrounds().bGSelectPanels)
            locks.push_back(panel->lockObj->Shown());
        return locks;
    }
};

TEST_F(BGPanelTest, AFreshPlayerUsesTheFirstAndTheOthersAreLocked) {
    OpenBackgrounds();
    EXPECT_TRUE(game->panels.Paused());
    EXPECT_EQ(Backgrounds().titleText->text, Entry("English", "other", 26));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true, true, true, true}));
    for (int id = 0; id < kBackgroundCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Select(id).nameText->text, Entry("English", "other", 32 + id));
        // Text 28 marks the background in use and 27 the others, whether they are owned or still
        // locked.
        EXPECT_EQ(Select(id).okText->text, Entry("English", "upgrade", id == 0 ? 28 : 27));
        EXPECT_EQ(Select(id).btn->picture,
                  id == 0 ? Backgrounds().blueBtn : Backgrounds().yellowBtn);
    }
    // The outline marks the background in use by hanging under its entry, so its parent tells
    // which one that is.
    EXPECT_EQ(Backgrounds().outlineObj->Parent(), &Select(0));
}

TEST_F(BGPanelTest, BuyingPaysInItsCurrencyAndNeedsTheWholePrice) {
    // Price type 0 is paid in stars and 1 in diamonds. Type 2 takes neither: with 999 of both
    // against a price of 10 nothing is bought, and no warning appears.
    const struct {
        int id;
        int priceType;
        int price;
        int balance;
        bool bought;
    } cases[] = {{3, 0, 8000, 8000, true},
                 {2, 1, 150, 150, true},
                 {1, 0, 3000, 2999, false},
                 {4, 1, 300, 299, false},
                 {5, 2, 10, 999, false}};
    OpenBackgrounds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        BGSelectPanel& panel = Select(c.id);
        // Price and type are set here, so the cases do not depend on the configured prices.
        panel.price = c.price;
        panel.priceType = c.priceType;
        // Both balances get the same amount, so a price taken from the wrong currency shows up in
        // the checks below.
        game->myInfo.star = game->myInfo.diamond = c.balance;
        const bool warned = !c.bought && c.priceType != 2;
        Tap(*panel.buyBtn);
        Seconds(0.4);
        ASSERT_TRUE(Buy().Shown());
        EXPECT_EQ(Buy().priceText->text, std::to_string(c.price));
        const std::string face = warned ? kGreyButton : kGreenButton;
        EXPECT_EQ(panel.buyBtn->picture, face);
        EXPECT_EQ(Buy().buyBtn->picture, face);
        Tap(*Buy().buyBtn);
        // References into the live record, so they show the balance after the tap. A successful
        // case has exactly the price and ends at 0.
        const int& paid = c.priceType == 0 ? game->myInfo.star : game->myInfo.diamond;
        const int& other = c.priceType == 0 ? game->myInfo.diamond : game->myInfo.star;
        EXPECT_EQ(paid, c.bought ? 0 : c.balance);
        EXPECT_EQ(other, c.balance);
        EXPECT_EQ(game->myInfo.bgs[c.id], c.bought ? 1 : 0);
        EXPECT_EQ(panel.lockObj->Shown(), !c.bought);
        // A short balance warns over the purchase, which stays open.
        EXPECT_EQ(Warning().Shown(), warned);
        if (warned) {
            EXPECT_EQ(Warning().id, c.priceType);
        }
        // Long enough for a completed purchase to close; a refused one must still be there
        // afterwards.
        Seconds(0.5);
        EXPECT_EQ(Buy().Shown(), !c.bought);
        // Buying never changes the background in use.
        EXPECT_EQ(BackgroundInUse(engine.settings), 0);
        // Closes what a refused case leaves open, so that the next tap reaches the list.
        Warning().Hide();
        Buy().Hide();
    }
}

TEST_F(BGPanelTest, OnePurchasePaysOnce) {
    OpenBackgrounds();
    // Enough for two purchases, so a second payment would go through and be noticed.
    game->myInfo.star = 2 * Select(1).price;
    Tap(*Select(1).buyBtn);
    Seconds(0.4);
    Buy().BuyBtnClick();
    Buy().BuyBtnClick();  // while the purchase shrinks away
    Seconds(0.5);
    // Opens the purchase directly for the background just bought, to reach its buy button again.
    Buy().SetInfo(Select(1));
    Seconds(0.4);
    Buy().BuyBtnClick();  // a background already owned
    EXPECT_EQ(game->myInfo.star, Select(1).price);
}

TEST_F(BGPanelTest, ASelectionReachesTheBoardAtOnceAndOutlivesARestart) {
    game->myInfo.bgs = {1, 0, 0, 1, 0, 0};
    OpenBackgrounds();
    // The picture shown while background 0 is in use; choosing 0 again at the end has to bring it
    // back.
    const std::string chapterGround = Ground();
    Tap(*Select(3).btn);
    EXPECT_EQ(BackgroundInUse(engine.settings), 3);
    EXPECT_EQ(Ground(), BackgroundSprite(3));
    EXPECT_EQ(Backgrounds().outlineObj->Parent(), &Select(3));
    EXPECT_EQ(Select(3).okText->text, Entry("English", "upgrade", 28));
    EXPECT_EQ(Select(0).okText->text, Entry("English", "upgrade", 27));
    // The choice is on disk at once, apart from the record.
    KeyValueSettings stored(data.Path() / "settings.json");
    // Read through a second settings object, so the value comes from the file and not from the
    // game's memory. The default of -1 keeps a missing key from passing.
    EXPECT_EQ(stored.GetInt(kBackgroundSetting, -1), 3);
    Restart();
    EXPECT_EQ(game->myInfo.bgs, (std::vector<int>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Ground(), BackgroundSprite(3));
    // Well past stage 4, before which the background button opens nothing in a first run.
    game->myInfo.stage = 10;
    OpenBackgrounds();
    // A locked background's select button lies under its lock: a tap there offers to buy.
    Tap(*Select(2).btn);
    EXPECT_EQ(BackgroundInUse(engine.settings), 3);
    EXPECT_TRUE(Buy().Shown());
    Buy().Hide();
    Tap(*Select(0).btn);
    EXPECT_EQ(Ground(), chapterGround);
}

TEST_F(BGPanelTest, TheButtonWaitsForStageFourOfTheFirstRun) {
    // The stage limit applies to the first run alone: after one rebirth the button opens at stage
    // 1 too.
    const struct {
        int stage;
        int rebirths;
        bool opens;
    } cases[] = {{3, 0, false}, {4, 0, true}, {1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        game->myInfo.stage = c.stage;
        game->myInfo.rebirthCnt = c.rebirths;
        // The result is dropped on purpose: the call clears earlier plays, so the check below
        // counts this click alone.
        Played("Button");
        game->BGBtnClick();
        EXPECT_EQ(Backgrounds().Shown(), c.opens);
        EXPECT_EQ(Played("Button"), c.opens ? 1 : 0);
        Backgrounds().Hide();
    }
}

}  // namespace
}  // namespace ww
