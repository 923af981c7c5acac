/*
 * Tests the rebirth, which sends a player who has reached the end back to stage 1. Showing the
 * panel marks the rebirth as pending and grants legend boxes, OkBtnClick moves on to the box
 * screen, and hiding that screen with no boxes left carries the rebirth out. The pending mark,
 * isRebirth, is in the save data, so a launch can pick up where the last one stopped. Other tests
 * call Rebirth directly to check what is reset, what is kept and where the numbers stop.
 */
#include "bonus/rebirth_panel.h"

#include <gtest/gtest.h>

#include <climits>

#include "board/support/board_fixture.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "ui/mask_panel.h"
#include "ui/text_manager.h"

namespace ww {
namespace {

class RebirthTest : public BoardTest {
protected:
    // A player at the last boss with a full board, stars and levelled cards and upgrades.
    MyInfo LastStage() const {
        // The values differ from those a rebirth sets, so a field that was not reset shows up: 12
        // field slots against 1, 15 make slots against 9, makeGrade 7 against 1. Card 5 belongs to
        // the collection that is kept, while cards 24 and 27 are among the upgrades that are
        // reset.
        MyInfo info = Saved(2000);
        info.chapter = 20;
        info.star = 777;
        info.diamond = 50;
        info.makeCash = 400;
        info.makeGrade = 7;
        info.fieldSlotCnt = 12;
        info.makeSlotCnt = 15;
        info.enemyHpstr = "123456789";
        info.bossHpstr = "987654321";
        info.cardDatas[5].level = 9;
        info.cardDatas[24].level = 3;
        info.cardDatas[24].curCnt = 7;
        info.cardDatas[24].maxCnt = 9;
        info.cardDatas[27].level = 2;
        for (int slot : {0, 3, 14, 15, 26}) Put(info, slot, 5, 4);
        return info;
    }
    RebirthPanel& Panel() const { return *game->bonus.rebirthPanel; }
    void Back() {
        // The key press is only queued as input here, and the frame that follows lets the game act
        // on it.
        engine.input.Back();
        Frames(1);
    }
};

TEST_F(RebirthTest, ThePanelGrantsFourLegendBoxesOnlyWhenNoneAreLeft) {
    const struct {
        int before, after;
    } cases[] = {{0, 4}, {2, 2}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        MyInfo info = LastStage();
        info.legendBoxCnt = c.before;
        info.rebirthCnt = 2;
        Open(info);
        Panel().Show();
        EXPECT_EQ(game->myInfo.legendBoxCnt, c.after);
        // The mark is set as soon as the panel is shown, before OK is pressed, so leaving the game
        // at this point does not lose the rebirth.
        EXPECT_EQ(game->myInfo.isRebirth, 1);
        // The panel pops in from a fifth of its size and has reached full size 0.3 s later.
        EXPECT_FLOAT_EQ(Panel().localScale.x, 0.2f);
        const TextManager& texts = *TextManager::Instance;
        EXPECT_EQ(Panel().titleText->text, texts.GetOther(21));
        EXPECT_EQ(Panel().descText->text, texts.GetOther(22));
        EXPECT_EQ(Panel().okText->text, texts.GetOther(23));
        EXPECT_EQ(Panel().rebirthCntText->text, texts.GetOther(24) + " : 2");
        Wait(0.3);
        EXPECT_FLOAT_EQ(Panel().localScale.x, 1);
        scene.Close();
    }
}

TEST_F(RebirthTest, NeitherTheBackKeyNorTheMaskSkipsIt) {
    Open(LastStage());
    Panel().Show();
    Wait(0.4);
    Back();
    Wait(0.5);
    EXPECT_TRUE(Panel().Shown());
    Panel().maskPanel->OpenPanelClose();
    // Half a second is enough for a closing panel to disappear, so a close that had wrongly begun
    // would be seen.
    Wait(0.5);
    EXPECT_TRUE(Panel().Shown());
    EXPECT_TRUE(game->panels.Paused());
}

TEST_F(RebirthTest, OkOpensTheLegendBoxesAndTheLastOneBringsTheRebirth) {
    Open(LastStage());
    Panel().Show();
    Wait(0.4);
    Panel().OkBtnClick();
    EXPECT_FALSE(Panel().Shown());
    ASSERT_TRUE(game->shop.boxOpenPanel->Shown());
    EXPECT_EQ(game->shop.boxOpenPanel->boxid, 3);
    // The box screen must be the only open panel, which shows that the rebirth panel has left the
    // list and not just the screen.
    EXPECT_EQ(game->panels.Open(), (std::vector<ww::Panel*>{game->shop.boxOpenPanel}));
    // While boxes remain, closing the box screen brings the next legend box.
    game->myInfo.legendBoxCnt = 3;
    // The test writes legendBoxCnt itself instead of opening boxes. The count is looked at when
    // the box screen goes away: 3 brings the screen back, and 0 lets the rebirth happen.
    game->shop.boxOpenPanel->Hide();
    Frames(2);
    EXPECT_TRUE(game->shop.boxOpenPanel->Shown());
    EXPECT_EQ(game->myInfo.rebirthCnt, 0);
    game->myInfo.legendBoxCnt = 0;
    game->shop.boxOpenPanel->Hide();
    Frames(2);
    EXPECT_FALSE(game->shop.boxOpenPanel->Shown());
    EXPECT_EQ(game->myInfo.isRebirth, 0);
    EXPECT_EQ(game->myInfo.rebirthCnt, 1);
    EXPECT_EQ(game->myInfo.stage, 1);
}

TEST_F(RebirthTest, ARebirthStartsTheCampaignOverAndKeepsTheCollection) {
    const MyInfo before = LastStage();
    Open(before);
    game->Rebirth();
    const MyInfo& after = game->myInfo;
    EXPECT_EQ(after.rebirthCnt, 1);
    EXPECT_EQ(after.chapter, 0);
    EXPECT_EQ(after.stage, 1);
    EXPECT_EQ(after.cash, 16);
    EXPECT_EQ(after.makeCash, 4);
    EXPECT_EQ(after.makeGrade, 1);
    EXPECT_EQ(after.diamond, before.diamond + 2000);
    // The saved strings hold the base values 20 and 200, while the stage runs with 100 and 1200
    // after the first rebirth. The second gives 180 and 2200, so each step adds 80 and 1000.
    EXPECT_EQ(after.enemyHpstr, "20");
    EXPECT_EQ(after.bossHpstr, "200");
    EXPECT_EQ(game->stageFlow.enemyHp.ToString(), "100");
    EXPECT_EQ(game->stageFlow.bossHp.ToString(), "1200");
    EXPECT_EQ(after.fieldSlotCnt, 1);
    EXPECT_EQ(after.makeSlotCnt, 9);
    EXPECT_TRUE(game->board.makeCats.empty());
    for (const CatSlot* slot : game->board.allSlots) EXPECT_EQ(slot->cat, nullptr) << slot->id;
    ASSERT_EQ(after.slotDatas.size(), 27u);
    // The saved slots must be emptied as well as the board, or the old cats would return at the
    // next launch.
    for (int id = 0; id < 27; ++id) EXPECT_EQ(after.slotDatas[id], SlotData(id, 0, 0, 0)) << id;
    int openField = 0, openMake = 0;
    for (const CatSlot* slot : game->board.fieldSlots) openField += slot->IsOpen();
    for (const CatSlot* slot : game->board.makeSlots) openMake += slot->IsOpen();
    EXPECT_EQ(openField, 1);
    EXPECT_EQ(openMake, 9);
    const int upgradeMax[] = {3, 4, 2, 2};
    // The four upgrade cards go back to level 1 with one copy, each with its own starting maxCnt,
    // looked up by card - 24. Card 27, for instance, takes upgradeMax[3], which is 2.
    for (int card = 24; card < 28; ++card) {
        EXPECT_EQ(after.cardDatas[card].level, 1) << card;
        EXPECT_EQ(after.cardDatas[card].curCnt, 1) << card;
        EXPECT_EQ(after.cardDatas[card].maxCnt, upgradeMax[card - 24]) << card;
    }
    EXPECT_EQ(after.star, before.star);
    for (int card = 0; card < 24; ++card) EXPECT_EQ(after.cardDatas[card], before.cardDatas[card]);
    EXPECT_EQ(game->stageFlow.stageDescs[0].stage, 1);
    EXPECT_FLOAT_EQ(game->stageFlow.chapterRewardImage->FillAmount(), 0);
    // The rebirth has already written the save by itself, so a game closed right after it starts
    // from stage 1.
    EXPECT_EQ(ReadSave().rebirthCnt, 1);
    EXPECT_EQ(ReadSave().stage, 1);

    // The second rebirth raises the starting hit points again.
    game->Rebirth();
    EXPECT_EQ(game->stageFlow.enemyHp.ToString(), "180");
    EXPECT_EQ(game->stageFlow.bossHp.ToString(), "2200");
    EXPECT_EQ(game->myInfo.diamond, before.diamond + 4000);
}

TEST_F(RebirthTest, DiamondsAndTheCountAtTheirEndsStayThere) {
    MyInfo before = LastStage();
    // The 2000 diamonds of a rebirth would pass the largest int by 1900 here, so the sum has to
    // stop at INT_MAX and not wrap to a negative balance.
    before.diamond = INT_MAX - 100;
    // The count is at its upper end already, and a further rebirth must not raise it.
    before.rebirthCnt = 100'000;
    Open(before);
    game->Rebirth();
    EXPECT_EQ(game->myInfo.diamond, INT_MAX);
    EXPECT_EQ(game->myInfo.rebirthCnt, 100'000);
}

TEST_F(RebirthTest, APendingRebirthIsFinishedAtTheNextLaunch) {
    // Boxes left: the game starts paused on the panel, the boxes not topped up.
    MyInfo waiting = LastStage();
    waiting.isRebirth = 1;
    waiting.legendBoxCnt = 2;
    Open(waiting);
    EXPECT_TRUE(Panel().Shown());
    EXPECT_TRUE(game->panels.Paused());
    EXPECT_EQ(game->myInfo.legendBoxCnt, 2);
    EXPECT_FALSE(game->shop.boxOpenPanel->Shown());
    scene.Close();

    // None left: the rebirth happens during start-up, with the hit points it brings.
    MyInfo opened = LastStage();
    opened.isRebirth = 1;
    opened.legendBoxCnt = 0;
    // One rebirth is already behind this player, so the launch makes it two and the stage must
    // start with 180 and 2200. Hit points worked out before the count went up would be 100 and
    // 1200.
    opened.rebirthCnt = 1;
    Open(opened);
    EXPECT_FALSE(Panel().Shown());
    EXPECT_EQ(game->myInfo.isRebirth, 0);
    EXPECT_EQ(game->myInfo.rebirthCnt, 2);
    EXPECT_EQ(game->myInfo.stage, 1);
    EXPECT_EQ(game->stageFlow.enemyHp.ToString(), "180");
    EXPECT_EQ(game->stageFlow.bossHp.ToString(), "2200");
    EXPECT_TRUE(game->board.makeCats.empty());
    EXPECT_EQ(ReadSave().rebirthCnt, 2);
}

}  // namespace
}  // namespace ww
