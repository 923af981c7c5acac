#include <gtest/gtest.h>

#include "board/support/board_fixture.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/review_panel.h"
#include "ui/text_manager.h"
#include "ui/tutorial_debug.h"
#include "ui/tutorial_panel.h"

namespace ww {
namespace {

class TutorialTest : public BoardTest {
protected:
    // A saved game put back into the first run's stage `stage` at tutorial step `step`.
    void OpenAtStep(int stage, int step, MyInfo info) {
        Open(info);
        game->myInfo.stage = stage;
        game->myInfo.tutorial = step;
        game->myInfo.rebirthCnt = 0;
    }
    // Stage 3's swap step: field cats of grades 1 and 2 on slots 15 and 16, slot 17 empty.
    void OpenSwapStep() {
        MyInfo info = Saved();
        Put(info, 15, 0, 1);
        Put(info, 16, 0, 2);
        info.fieldSlotCnt = 3;
        OpenAtStep(3, 2, info);
        game->TutorialStageSetUp();
    }
    Vec2 FingerPx() const { return game->tutorial.finger->localPosition.XY(); }
    bool FingerRuns() const { return engine.sequences.IsRunning(game->tutorial.fingerRoutine); }
    // The caption beside the finger, empty while none is shown.
    std::string Caption() const {
        return game->tutorial.fingerCaption->Shown() ? game->tutorial.fingerCaptionText->text
                                                     : std::string();
    }
    static std::string Tutorial(int id) { return TextManager::Instance->GetTutorial(id); }
    // The slots whose outline is lit, after the outlines' next look at their guide.
    std::vector<int> LitSlots() {
        Wait(0.25);
        std::vector<int> lit;
        for (const CatSlot* slot : game->board.allSlots)
            if (slot->IsOpen() && slot->outlineObj->Shown()) lit.push_back(slot->id);
        return lit;
    }
};

TEST_F(TutorialTest, AFreshPlayerIsShownTheSummonButtonWhichReactsOnceTheHintMoves) {
    Open();  // no save: a new player on stage 1
    ASSERT_EQ(game->myInfo.stage, 1);
    ASSERT_EQ(game->myInfo.tutorial, 0);
    Frames(1);
    EXPECT_TRUE(game->tutorial.makeBtnMask->Shown());
    EXPECT_TRUE(game->tutorial.finger->Shown());
    EXPECT_FLOAT_EQ(game->tutorial.finger->localRotationDeg, 120);
    EXPECT_EQ(game->tutorial.finger->localPosition, game->SummonFingerStart());
    EXPECT_TRUE(game->tutorial.isTutorial);
    EXPECT_EQ(Caption(), Tutorial(14));
    // Before the finger sets off, the summon button does not react yet.
    EXPECT_FALSE(game->home.makeBtn->interactable);
    TapSummon();
    EXPECT_TRUE(game->board.makeCats.empty());
    Wait(0.5);
    EXPECT_TRUE(game->home.makeBtn->interactable);
    Wait(0.5);
    // Sliding to the button.
    EXPECT_NE(game->tutorial.finger->localPosition, game->SummonFingerStart());

    TapSummon();
    ASSERT_NE(CatOn(0), nullptr);
    EXPECT_FALSE(game->tutorial.makeBtnMask->Shown());
    EXPECT_FLOAT_EQ(game->tutorial.finger->localRotationDeg, 0);
    EXPECT_EQ(FingerPx(), SlotPx(0));
    EXPECT_TRUE(game->tutorial.isTutorialMake);
    // A second tap does nothing until the cat is on the field.
    Wait(0.3);
    TapSummon();
    EXPECT_EQ(game->board.makeCats.size(), 1u);
    Wait(1.5);
    EXPECT_GT(Distance(FingerPx(), SlotPx(0)), 10.0f);  // on its way to the field

    EXPECT_EQ(Caption(), Tutorial(15));
    DragSlots(0, 15);
    EXPECT_EQ(game->myInfo.tutorial, 1);
    EXPECT_FALSE(game->tutorial.isTutorial);
    EXPECT_FALSE(game->tutorial.finger->Shown());
    EXPECT_FALSE(FingerRuns());
    // Summoning stays held back for the rest of the first stage.
    TapSummon();
    EXPECT_EQ(game->board.makeCats.size(), 1u);
}

TEST_F(TutorialTest, TheMergeStepPointsFromTheSecondCatToTheFirstThenToTheSecondFieldSlot) {
    MyInfo info = Saved();
    Put(info, 15, 0, 1);
    info.fieldSlotCnt = 2;
    OpenAtStep(2, 1, info);
    game->tutorial.isTutorialMake = true;  // as the first stage left it
    game->TutorialStageSetUp();
    EXPECT_TRUE(game->tutorial.makeBtnMask->Shown());
    EXPECT_FALSE(game->tutorial.isTutorialMake);
    EXPECT_TRUE(game->tutorial.isTutorial);
    Wait(0.6);

    TapSummon();
    EXPECT_TRUE(game->tutorial.makeBtnMask->Shown());  // the first of two summons
    Wait(0.3);
    EXPECT_EQ(Caption(), Tutorial(16));
    TapSummon();
    EXPECT_FALSE(game->tutorial.makeBtnMask->Shown());
    EXPECT_TRUE(game->tutorial.isTutorialMake);
    EXPECT_EQ(FingerPx(), SlotPx(1));
    EXPECT_EQ(Caption(), Tutorial(17));
    EXPECT_EQ(LitSlots(), std::vector<int>{0});  // the merge partner, not the empty slot 16
    Wait(0.8);
    EXPECT_LT(Distance(FingerPx(), SlotPx(0)), Distance(SlotPx(1), SlotPx(0)));

    DragSlots(1, 0);
    Wait(0.5);
    ASSERT_NE(CatOn(0), nullptr);
    ASSERT_EQ(CatOn(0)->Grade(), 2);
    EXPECT_EQ(FingerPx(), SlotPx(0));
    EXPECT_TRUE(game->tutorial.isTutorial);
    Wait(1.4);
    EXPECT_LT(Distance(FingerPx(), SlotPx(16)), Distance(SlotPx(0), SlotPx(16)));
    EXPECT_EQ(Caption(), Tutorial(15));
    EXPECT_EQ(LitSlots(), std::vector<int>{16});

    DragSlots(0, 16);
    EXPECT_EQ(game->myInfo.tutorial, 2);
    EXPECT_FALSE(game->tutorial.isTutorial);
    EXPECT_FALSE(game->tutorial.finger->Shown());
}

TEST_F(TutorialTest, TheSwapStepEndsOnlyOnTheFirstFieldSlotsCat) {
    OpenSwapStep();
    EXPECT_TRUE(game->tutorial.makeBtnMask->Shown());
    Wait(0.6);
    TapSummon();
    ASSERT_NE(CatOn(0), nullptr);
    EXPECT_EQ(CatOn(0)->id, 4);
    EXPECT_FALSE(game->tutorial.makeBtnMask->Shown());
    EXPECT_EQ(FingerPx(), SlotPx(0));
    Wait(0.3);

    DragSlots(0, 16);  // the wrong field cat: the new cat goes back
    EXPECT_EQ(CatOn(0)->id, 4);
    EXPECT_EQ(game->myInfo.tutorial, 2);
    EXPECT_TRUE(game->tutorial.finger->Shown());

    DragSlots(0, 15);
    EXPECT_EQ(CatOn(15)->id, 4);
    EXPECT_EQ(game->myInfo.tutorial, 3);
    EXPECT_FALSE(game->tutorial.isTutorial);
    EXPECT_FALSE(game->tutorial.isTutorialMake);
    EXPECT_FALSE(game->tutorial.finger->Shown());
}

// The stage-3 board has an empty third field slot: it must not invite the new cat, and a drop
// on it must not take the cat away from the step.
TEST_F(TutorialTest, TheSwapStepLightsOnlyTheFirstFieldSlotsCatAndSendsOtherDropsBack) {
    OpenSwapStep();
    EXPECT_EQ(Caption(), Tutorial(14));
    EXPECT_EQ(LitSlots(), std::vector<int>{});  // the summon button is the only thing to touch
    Wait(0.6);
    TapSummon();
    ASSERT_NE(CatOn(0), nullptr);
    EXPECT_EQ(Caption(), Tutorial(18));
    Lift(0);
    EXPECT_EQ(LitSlots(), std::vector<int>{15});
    engine.input.TouchUp(SlotPx(0));
    Frames(1);

    for (int elsewhere : {17, 4}) {  // an empty field slot, an empty make slot
        SCOPED_TRACE(elsewhere);
        DragSlots(0, elsewhere);
        ASSERT_NE(CatOn(0), nullptr);
        EXPECT_EQ(CatOn(0)->id, 4);
        EXPECT_EQ(CatOn(elsewhere), nullptr);
        EXPECT_EQ(game->myInfo.tutorial, 2);
        EXPECT_EQ(Caption(), Tutorial(18));
    }
    // Nor does a drop beside every slot lose it: on the path, or where the bin would stand.
    const Vec2 offSlots[] = {(SlotPx(15) + SlotPx(16)) * 0.5f,
                             engine.scene.CentreOf(*game->home.makeBtn)};
    for (Vec2 at : offSlots) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        Drag(SlotPx(0), at);
        ASSERT_NE(CatOn(0), nullptr);
        EXPECT_EQ(CatOn(0)->id, 4);
        EXPECT_EQ(game->myInfo.tutorial, 2);
        EXPECT_EQ(game->myInfo.slotDatas[0].isCat, 1);
    }
    DragSlots(0, 15);
    EXPECT_EQ(game->myInfo.tutorial, 3);
    EXPECT_EQ(Caption(), "");
    // With the tutorial done, empty field slots invite cats again.
    EXPECT_EQ(LitSlots(), std::vector<int>{17});
}

TEST_F(TutorialTest, NoStepStartsAfterARebirthOrOnceItsStepIsBehind) {
    const struct {
        int stage, step, rebirths;
    } cases[] = {{1, 0, 1}, {2, 1, 1}, {3, 2, 1}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << "/" << c.step << "/" << c.rebirths);
        Open(Saved());
        game->myInfo.stage = c.stage;
        game->myInfo.tutorial = c.step;
        game->myInfo.rebirthCnt = c.rebirths;
        game->tutorial.isTutorial = false;
        game->TutorialStageSetUp();
        EXPECT_FALSE(game->tutorial.makeBtnMask->Shown());
        EXPECT_FALSE(game->tutorial.finger->Shown());
        EXPECT_FALSE(game->tutorial.isTutorial);
        scene.Close();
    }
}

TEST_F(TutorialTest, ANewHintReplacesTheRunningOne) {
    Open(Saved());
    game->StartFinger(game->FingerCor(Slot(0)->WorldPosition(), Slot(15)->WorldPosition(), 2.5f),
                      15, {}, Slot(15));
    const CorHandle first = game->tutorial.fingerRoutine;
    game->StartFinger(
        game->UIFingerCor(game->SummonFingerStart(), game->home.makeBtn->localPosition, 1), 14, {},
        nullptr);
    EXPECT_FALSE(engine.sequences.IsRunning(first));
    EXPECT_TRUE(FingerRuns());
    Wait(2);
    // Only the screen hint moves the finger: it stays between its own two points.
    EXPECT_FLOAT_EQ(game->tutorial.finger->localRotationDeg, 120);
    EXPECT_LE(FingerPx().x, game->SummonFingerStart().x + 0.01f);
    EXPECT_GE(FingerPx().x, game->home.makeBtn->localPosition.x - 0.01f);
    game->EndTutorialStep(3);
    EXPECT_FALSE(FingerRuns());
    EXPECT_FALSE(game->tutorial.finger->Shown());
    EXPECT_FALSE(game->tutorial.fingerCaption->Shown());
}

TEST_F(TutorialTest, TheFullSummoningBoardIsExplainedTheFirstTimeOnly) {
    MyInfo info = Saved();
    for (int slot = 0; slot < 8; ++slot) Put(info, slot, 0, 1 + slot);
    Open(info);
    ASSERT_EQ(game->myInfo.firstTutorial[0], 0);
    TapSummon();  // fills the ninth and last open make slot
    TutorialPanel& hint = *game->tutorial.tutorialPanel;
    EXPECT_TRUE(hint.Shown());
    EXPECT_EQ(hint.titleText->text, TextManager::Instance->GetTutorial(6));
    EXPECT_EQ(hint.descText->text, TextManager::Instance->GetTutorial(7));
    EXPECT_EQ(hint.itemImage->picture, "Sprite/hint_board_full");
    EXPECT_EQ(game->myInfo.firstTutorial[0], 1);
    hint.Close();
    Wait(0.5);
    ASSERT_FALSE(hint.Shown());
    game->ShowRecycleBin(false);
    game->MakeBtnClick();  // full again: no second explanation
    EXPECT_FALSE(hint.Shown());
}

TEST_F(TutorialTest, HintsAndBossIntroductionsShowTheirOwnWordsAndPictures) {
    Open(Saved());
    TutorialPanel& panel = *game->tutorial.tutorialPanel;
    const TextManager& texts = *TextManager::Instance;
    const struct {
        int id;
        int title, desc;
        const char* picture;
    } hints[] = {{0, 1, 3, "Sprite/hint_elements"},
                 {1, 4, 5, "Sprite/hint_levelup"},
                 {2, 6, 7, "Sprite/hint_board_full"}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.id);
        panel.SetInfo(h.id);
        EXPECT_TRUE(panel.Shown());
        EXPECT_EQ(panel.titleText->text, texts.GetTutorial(h.title));
        EXPECT_EQ(panel.descText->text, texts.GetTutorial(h.desc));
        EXPECT_EQ(panel.okText->text, texts.GetShop(0));
        EXPECT_EQ(panel.itemImage->picture, h.picture);
        EXPECT_TRUE(panel.itemImage->Shown());
        EXPECT_FALSE(panel.bossImage->Shown());
        panel.Hide();
    }
    const char* bosses[] = {"Sprite/boss_fire", "Sprite/boss_poison", "Sprite/boss_ice",
                            "Sprite/boss_wind", "Sprite/boss_light", "Sprite/boss_dark"};
    for (int id = 0; id < TutorialPanel::kBosses; ++id) {
        SCOPED_TRACE(id);
        panel.SetBoss(id);
        EXPECT_EQ(panel.titleText->text, texts.GetTutorial(2));
        EXPECT_EQ(panel.descText->text, texts.GetTutorial(id + 8));
        EXPECT_EQ(panel.bossImage->picture, bosses[id]);
        EXPECT_TRUE(panel.bossImage->Shown());
        EXPECT_TRUE(panel.bossFillImage->Shown());
        EXPECT_FALSE(panel.itemImage->Shown());
        panel.Hide();
    }
    // Numbers outside the lists open nothing.
    panel.SetBoss(6);
    panel.SetBoss(-1);
    EXPECT_FALSE(panel.Shown());
}

TEST_F(TutorialTest, TheTestBuildShortcutsDoWhatTheySay) {
    Open(Saved());
    const MyInfo before = game->myInfo;
    openAllCat(*game);
    for (int id = 0; id < 28; ++id)
        EXPECT_EQ(game->myInfo.cardDatas[id].curCnt, before.cardDatas[id].curCnt + (id < 24 ? 100 : 0))
            << id;
    EXPECT_EQ(game->myInfo.unlockedTypeCnt, 6);
    stage999(*game);
    EXPECT_EQ(game->myInfo.stage, 1000);
    EXPECT_EQ(game->myInfo.chapter, 10);
    const int stars = game->myInfo.star;
    starTest(*game);
    EXPECT_EQ(game->myInfo.star, stars + 100);
    game->myInfo.legendBoxCnt = 3;
    boxSkipBtn(*game);
    EXPECT_EQ(game->myInfo.legendBoxCnt, 0);
    itemTest(*game);
    // A legend opening of 8 draws, cut short before its first: all 8 are granted at once.
    EXPECT_EQ(game->myInfo.openItem.id, 3);
    EXPECT_GE(game->myInfo.openItem.curcnt, 8);
    ReviewTest(*game);
    EXPECT_TRUE(game->home.reviewPanel->Shown());
}

}  // namespace
}  // namespace ww
