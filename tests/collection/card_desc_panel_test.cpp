/*
 * Exercises the card detail panel from saved records: a test edits a saved record, opens the game
 * with it, opens a card and checks the texts, the buttons and what a level-up changes. With enough
 * stars and copies the level-up happens at once; otherwise the button opens a dialog that sells
 * the missing part for diamonds. The dialog is confirmed either by tapping its button or by
 * calling the screen's handler. Tests that loop over cases close the scene at the end of a round,
 * so the next case opens from its own record.
 */
#include "collection/card_desc_panel.h"

#include <gtest/gtest.h>

#include "battle/cat_damage.h"
#include "collection/card_art.h"
#include "collection/dia_levelup_panel.h"
#include "collection/levelup_result_panel.h"
#include "collection/support/collection_fixture.h"
#include "platform/button.h"
#include "ui/panel_layout.h"
#include "ui/warning_panel.h"

namespace ww {
namespace {

using CardDescPanelTest = CollectionTest;

TEST_F(CardDescPanelTest, TheStarPathSpendsStarsAndCopiesAndShowsTheNewLevel) {
    MyInfo info = Saved();
    info.star = 500;
    // Level 2 costs 80 stars and 5 copies, so 500 and 7 must end at 420 and 2. The leftovers show
    // that exactly one level was charged.
    info.cardDatas[0].curCnt = 7;
    info.fieldSlotCnt = 1;
    // Puts the same card on slot 15 at grade 2, so the level-up has a cat already on the field to
    // update.
    Put(info, 15, 0, 2);
    Open(info);
    CardDescPanel& panel = OpenCard(0);
    EXPECT_EQ(panel.levelUpBtn->picture, kGreenButton);
    // Empties the list of sounds made while opening, so the later check sees those of the level-up
    // alone.
    Sounds();
    panel.LevelUpBtnClick();
    EXPECT_EQ(Card(0).level, 2);
    EXPECT_EQ(Card(0).curCnt, 2);
    EXPECT_EQ(game->myInfo.star, 420);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Button", "CardLevelUp"}));
    EXPECT_EQ(panel.levelText->text, "LV.2");
    EXPECT_EQ(panel.damageText->text, "24");
    EXPECT_EQ(panel.starCostText->text, "85");
    LevelupResultPanel& result = panel.levelupResultPanel;
    EXPECT_TRUE(result.Shown());
    EXPECT_EQ(result.levelText->text, "LV.2");
    // The cat already fighting takes the card's new damage at its grade.
    EXPECT_EQ(CatOn(15)->damage, GradeDamage(24, 2));
    // Only damage follows the level here: it is worked out from the new 24, while standardDamage
    // still reads 20. The two fields cannot stand in for each other.
    EXPECT_EQ(CatOn(15)->standardDamage, 20);
    // No frame has run since the click, so the level must already be in the save when the click
    // returns.
    EXPECT_EQ(ReadSave().cardDatas[0].level, 2);
    EXPECT_EQ(Screen().starText->text, "420");
}

TEST_F(CardDescPanelTest, ShortStarsOrCopiesOpenTheDiamondDialogAndSpendNothing) {
    // One star short, one copy short, and no copies at all, against a price of 80 stars and 5
    // copies. Either shortage alone must block the direct path.
    const struct { int stars, copies; } cases[] = {{79, 5}, {500, 4}, {500, 0}};
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.star = c.stars;
        info.cardDatas[0].curCnt = c.copies;
        Open(info);
        CardDescPanel& panel = OpenCard(0);
        // The level is out of reach, so its price greys; the tap still offers diamonds.
        EXPECT_EQ(panel.levelUpBtn->picture, kGreyButton) << c.stars << " " << c.copies;
        panel.LevelUpBtnClick();
        EXPECT_TRUE(panel.diaLevelupPanel.Shown()) << c.stars << " " << c.copies;
        EXPECT_EQ(Card(0).level, 1);
        EXPECT_EQ(Card(0).curCnt, c.copies);
        EXPECT_EQ(game->myInfo.star, c.stars);
        scene.Close();
    }
}

TEST_F(CardDescPanelTest, TheDiamondPathBuysWhatIsMissingAndLeavesNoneOfIt) {
    MyInfo info = Saved();
    info.star = 95;
    info.diamond = 40;
    // Level 16 costs 150 stars and 5 copies, which leaves 55 stars and 3 copies missing. At 10
    // diamonds a copy and one for ten stars that is 30 plus 5.5, charged as a whole 35.
    info.cardDatas[0].level = 15;
    info.cardDatas[0].curCnt = 2;
    Open(info);
    CardDescPanel& panel = OpenCard(0);
    EXPECT_EQ(panel.starX, 55);
    EXPECT_EQ(panel.cardX, 3);
    EXPECT_EQ(panel.diaCost, 35);
    panel.LevelUpBtnClick();
    DiaLevelupPanel& dialog = panel.diaLevelupPanel;
    // Gives the dialog time to open before its button is tapped through the scene.
    Wait(0.4);
    EXPECT_EQ(dialog.diaCostText->text, "35");
    EXPECT_EQ(dialog.diaBtn->picture, kGreenButton);
    EXPECT_EQ(dialog.titleText->text, Upgrade(50));
    EXPECT_EQ(dialog.descText->text, TextManager::Instance->GetShop(32));
    Tap(*dialog.Find("diaBtn"));
    EXPECT_EQ(Card(0).level, 16);
    // The stars and copies in hand are used up first, and diamonds pay only for the rest: 40 less
    // 35 leaves 5.
    EXPECT_EQ(Card(0).curCnt, 0);
    EXPECT_EQ(game->myInfo.star, 0);
    EXPECT_EQ(game->myInfo.diamond, 5);
    EXPECT_FALSE(dialog.Shown());
    EXPECT_TRUE(panel.levelupResultPanel.Shown());
    EXPECT_EQ(OpenPanels(),
              (std::vector<std::string>{"CatPanel", "CardDescPanel", "LevelupResultPanel"}));
}

TEST_F(CardDescPanelTest, StarsLostWhileTheDiamondDialogIsOpenAreNeverChargedBelowZero) {
    MyInfo info = Saved();
    info.star = 95;
    info.diamond = 100;
    info.cardDatas[0].level = 15;
    info.cardDatas[0].curCnt = 2;
    Open(info);
    CardDescPanel& panel = OpenCard(0);
    EXPECT_EQ(panel.diaCost, 35);
    panel.LevelUpBtnClick();
    Wait(0.4);
    // The shortage grows from 55 to 150 stars, so the quoted 35 no longer covers the price; at one
    // diamond for ten stars it becomes 45.
    game->myInfo.star = 0;  // spent elsewhere while the dialog shows 35
    Screen().DiaLevelUpBtnClick();
    EXPECT_EQ(Card(0).level, 15) << "the new price is shown first, not charged";
    EXPECT_EQ(game->myInfo.diamond, 100);
    const int newCost = panel.diaCost;
    EXPECT_GT(newCost, 35);
    EXPECT_EQ(panel.diaLevelupPanel.diaCostText->text, std::to_string(newCost));
    // The price on display now matches the real one, so this second click goes through. The stars
    // stay at 0 because the diamonds cover all 150 of them.
    Screen().DiaLevelUpBtnClick();
    EXPECT_EQ(Card(0).level, 16);
    EXPECT_EQ(game->myInfo.star, 0);
    EXPECT_EQ(game->myInfo.diamond, 100 - newCost);
}

TEST_F(CardDescPanelTest, TooFewDiamondsWarnAndSpendNothing) {
    MyInfo info = Saved();
    info.diamond = 9;
    info.cardDatas[0].curCnt = 4;  // one copy short: 10 diamonds, and 80 stars short: 8 more
    Open(info);
    CardDescPanel& panel = OpenCard(0);
    EXPECT_EQ(panel.diaCost, 18);
    panel.LevelUpBtnClick();
    EXPECT_EQ(panel.diaLevelupPanel.diaBtn->picture, kGreyButton);
    // Calling the handler directly shows that it checks the balance itself and does not rely on
    // the button being grey.
    Screen().DiaLevelUpBtnClick();
    EXPECT_TRUE(game->home.warningPanel->Shown());
    EXPECT_EQ(game->home.warningPanel->id, WarningPanel::kDiamondsShort);
    EXPECT_EQ(game->myInfo.diamond, 9);
    EXPECT_EQ(Card(0).level, 1);
    EXPECT_EQ(Card(0).curCnt, 4);
}

TEST_F(CardDescPanelTest, TheMissingAmountsShareTheirRowOnlyWhenBothAreShort) {
    const struct {
        int stars, copies;
        bool starShown, cardShown;
        // These are horizontal positions, unlike the panel's own starX and cardX, which hold
        // missing amounts. Two texts stand at 130 and -130, a single one at 0. The position of a
        // hidden text is not compared, so its 0 is only a filler.
        float starX, cardX;
    } cases[] = {
        {0, 2, true, true, 130, -130}, {0, 5, true, false, 0, 0}, {500, 2, false, true, 0, 0}};
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.star = c.stars;
        info.cardDatas[0].curCnt = c.copies;
        Open(info);
        const CardDescPanel& panel = OpenCard(0);
        EXPECT_EQ(panel.notEnoughStarText->Shown(), c.starShown);
        EXPECT_EQ(panel.notEnoughCardText->Shown(), c.cardShown);
        if (c.starShown) {
            EXPECT_EQ(panel.notEnoughStarText->localPosition, (Vec3{c.starX, 78, 0}));
        }
        if (c.cardShown) {
            EXPECT_EQ(panel.notEnoughCardText->localPosition, (Vec3{c.cardX, 78, 0}));
        }
        scene.Close();
    }
}

TEST_F(CardDescPanelTest, YellowFramesMarkWhatTheNextLevelRaises) {
    // The rows sit on the edges of the rules. Card 2 still raises both skill frames from level 29
    // but only its damage from 30, while card 18 at 30 still raises its first skill. Card 16 gains
    // no chain going from 9 to 10, but does going from 10 to 11.
    const struct {
        int id, level, copies;
        std::array<bool, 5> yellow;  // damage, attack speed, range, skill, second skill
    } cases[] = {
        {0, 1, 5, {true, false, false, true, true}},
        {0, 1, 4, {false, false, false, false, false}},  // cannot level yet
        {2, 29, 2, {true, false, false, true, true}},
        {2, 30, 2, {true, false, false, false, false}},
        {16, 9, 5, {true, false, false, false, true}},  // the chain grows at 11, 21, 31 only
        {16, 10, 5, {true, false, false, true, true}},
        {18, 30, 2, {true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.cardDatas[c.id].level = c.level;
        // Only the copies are set, and the saved record starts with no stars, so the yellow frames
        // depend on copies and not on whether the stars suffice.
        info.cardDatas[c.id].curCnt = c.copies;
        Open(info);
        const CardDescPanel& panel = OpenCard(c.id);
        for (size_t frame = 0; frame < 5; ++frame)
            EXPECT_EQ(panel.descOutLineImages[frame]->color,
                      c.yellow[frame] ? panel.yellowColor : panel.blueColor)
                << "card " << c.id << " level " << c.level << " frame " << frame;
        scene.Close();
    }
}

TEST_F(CardDescPanelTest, ACatShowsItsValuesRarityAndSkillRows) {
    MyInfo info = Saved();
    info.cardDatas[14].curCnt = 1;
    Open(info);
    const CardDescPanel& panel = OpenCard(14);
    EXPECT_EQ(panel.nameText->text, TextManager::Instance->GetCat(14));
    EXPECT_EQ(panel.rarityText->text, TextManager::Instance->GetRarity(2));
    EXPECT_EQ(panel.rarityText->color, kRarityColors[2]);
    EXPECT_EQ(panel.attackSpeedText->text, "1.125");  // a wind cat shows 0.9 of 1.25
    EXPECT_EQ(panel.rangeText->text, "4.8");
    EXPECT_EQ(panel.descText->text, Upgrade(45));
    EXPECT_EQ(panel.skillLabel->text, Upgrade(23));
    EXPECT_EQ(panel.skillText->text, "0.125");
    EXPECT_TRUE(panel.skill2Row->Shown());
    EXPECT_EQ(panel.skill2Label->text, Upgrade(51));
    EXPECT_EQ(panel.skill2Text->text, "10%");
    EXPECT_EQ(panel.damageLabel->text, Upgrade(17));
    EXPECT_FALSE(panel.percentText->Parent()->Shown());
}

TEST_F(CardDescPanelTest, AnUpgradeCardShowsItsEffectAndAtItsHighestLevelNoLevelUp) {
    MyInfo info = Saved();
    // Level 7 is the highest for this card. Its four copies can no longer raise it, yet they can
    // still be sold, so the sell button stays.
    info.cardDatas[25].level = 7;
    info.cardDatas[25].curCnt = 4;
    Open(info);
    const CardDescPanel& panel = OpenCard(25);
    EXPECT_EQ(panel.nameText->text, Upgrade(1));
    EXPECT_EQ(panel.percentLabel->text, Upgrade(15));
    EXPECT_EQ(panel.percentText->text, "15");
    // The parent of percentText and catStats take turns: a cat card hides the first, and an
    // upgrade card shows it and hides the second.
    EXPECT_TRUE(panel.percentText->Parent()->Shown());
    EXPECT_FALSE(panel.catStats->Shown());
    EXPECT_FALSE(panel.rarityText->Shown());
    EXPECT_TRUE(panel.maxlevelObj->Shown());
    EXPECT_FALSE(panel.levelUpBtn->Shown());
    EXPECT_FALSE(panel.useBtn->Shown());
    EXPECT_EQ(panel.progressText->text, "Max");
    EXPECT_FLOAT_EQ(panel.fillImage->FillAmount(), 1);
    EXPECT_TRUE(panel.sellBtn->Shown());
}

TEST_F(CardDescPanelTest, TheSellButtonIsOfferedOnlyForASpareCopy) {
    // A card at level 1 must keep one copy, so it takes two to have one to sell. From level 2 on a
    // single copy is enough.
    const struct {
        int level, copies;
        bool shown;
    } cases[] = {{1, 1, false}, {1, 0, false}, {1, 2, true}, {2, 1, true}, {3, 0, false}};
    for (const auto& c : cases) {
        MyInfo info = Saved();
        info.cardDatas[8].level = c.level;
        info.cardDatas[8].curCnt = c.copies;
        Open(info);
        EXPECT_EQ(OpenCard(8).sellBtn->Shown(), c.shown) << c.level << " " << c.copies;
        scene.Close();
    }
}

TEST_F(CardDescPanelTest, TheArrowRisesAFewTenthsAfterOpeningWhenTheCardCanLevel) {
    MyInfo info = Saved();
    // Five copies meet the need of level 2. No stars are given, so the arrow too goes by copies
    // alone.
    info.cardDatas[4].curCnt = 5;
    Open(info);
    OpenScreen();
    // Opened through the screen's own call, so the waits below count from the moment the card
    // appears. The arrow has to come between 0.2 and 0.35 seconds after it.
    Screen().ShowCardDescPanel(4);
    Wait(0.2);
    EXPECT_FALSE(CatDesc().upArrowImage->Shown());
    Wait(0.15);
    EXPECT_TRUE(CatDesc().upArrowImage->Shown());
    CatDesc().Hide();
    // Hiding the panel takes the arrow away at once, with no frame in between.
    EXPECT_FALSE(CatDesc().upArrowImage->Shown());
}

}  // namespace
}  // namespace ww
