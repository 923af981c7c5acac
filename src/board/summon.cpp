// Summoning: the summon button puts a new cat on the first empty make slot for cash, and
// the board follows a raised summon grade.
#include <string>

#include "battle/cat.h"
#include "board/cat_slot.h"
#include "board/floating_grade.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/stay_ref.h"
#include "ui/audio_manager.h"
#include "ui/object_pool_manager.h"
#include "ui/tutorial_panel.h"

namespace ww {

namespace {

constexpr float kAppearSeconds = 0.2f;
constexpr int kTutorialCard = 4;  // the poison cat the third stage introduces

}  // namespace

void GameManager::MakeBtnClick() {
    if (panels.Paused() || tutorial.isTutorialMake) return;
    // The tutorial's summoning steps of the first run (ui/tutorial.cpp).
    TutorialSummonTap();
    if (myInfo.cash < myInfo.makeCash) return;
    int emptyslotCnt = 0;
    for (CatSlot* slot : board.makeSlots) {
        if (!slot->IsOpen() || slot->cat) continue;
        if (emptyslotCnt == 0) SummonOn(*slot);
        if (++emptyslotCnt >= 2) return;
    }
    // The last empty slot was just filled, or there was none: selling takes over, explained
    // the first time.
    if (!myInfo.firstTutorial.empty() && myInfo.firstTutorial[0] == 0 && tutorial.tutorialPanel) {
        myInfo.firstTutorial[0] = 1;
        tutorial.tutorialPanel->SetInfo(2);
    }
    ShowRecycleBin(true);
}

void GameManager::SummonOn(CatSlot& slot) {
    PlayEffect("MakeCat");
    const std::vector<int>& deck = myInfo.selectCats;
    int card = deck.empty() ? 0 : deck[engine.random.Range(0, static_cast<int>(deck.size()) - 1)];
    if (myInfo.stage == 3 && myInfo.tutorial == 2 && myInfo.rebirthCnt == 0) card = kTutorialCard;
    Cat* cat = AddCat(card);
    if (!cat) return;
    if (cat->color != Color::White()) cat->color = Color::White();
    cat->SetLabelLifted(true);
    cat->sortingOrder = Cat::kLiftedOrder;
    cat->localScale = board.makeVector.XY();
    if (cat->gradeText) cat->gradeText->localScale = board.makeVector.XY();
    // Marked as merging so that nothing merges it while it appears.
    cat->isUnion = true;
    const int r = engine.random.Range(0, 99);
    cat->SetGrade(r <= myInfo.makePercent && myInfo.stage >= 5 ? myInfo.makeGrade + 1
                                                                : myInfo.makeGrade);
    CatSetSlot(cat, &slot, false);
    SetStandardDamage(*cat);
    cat->ApplyGradeDamage();
    myInfo.cash -= myInfo.makeCash;
    home.cashText->text = AddNumberSymbol(myInfo.cash, numberSymbol);
    if (cat->gradeText)
        engine.animations.Scale(*cat->gradeText, 1, kAppearSeconds).SetEase(board.unionScaleEase);
    engine.animations.Scale(*cat, 1, kAppearSeconds)
        .SetEase(board.unionScaleEase)
        .OnComplete([this, cat] {
            cat->sortingOrder = Cat::kRestingOrder;
            cat->SetLabelLifted(false);
            cat->isUnion = false;
            if (board.autoMerge) AutoMerge(cat);
        });
}

void GameManager::MakeGradeUp() {
    for (CatSlot* slot : board.allSlots) {
        Cat* cat = slot->cat;
        if (!cat || cat->Grade() >= myInfo.makeGrade) continue;
        engine.animations.Scale(*cat, 1.5f, 0.2f).OnComplete([this, cat] {
            CatUpGradeProc(cat);
            engine.animations.Scale(*cat, 1, 0.4f);
        });
    }
    engine.sequences.DelayCall(0.5f, [this] { AutoMergeAll(); }, true, this);
}

void GameManager::CatUpGradeProc(Cat* cat) {
    FloatGradeText(engine, *cat, cat->Grade(), [this, raised = StayRef<Cat>(cat), cat](Label& text) {
        if (!raised.Holds(cat)) return;
        const int before = cat->Grade();
        cat->SetGrade(myInfo.makeGrade);
        SetStandardDamage(*cat);
        if (myInfo.makeGrade > before) cat->ApplyGradeDamage();
        text.text = std::to_string(cat->Grade());
        if (cat->catSlot) ChangeSlotDataGrade(cat, cat->catSlot);
        SaveMyInfo();
    });
}

}  // namespace ww
