// Summoning: the summon button puts a new cat on the first empty make slot for cash, and
// the board follows a raised summon grade.
#include <string>

#include "battle/cat.h"
#include "board/board_steps.h"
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

// Expects an open, empty slot and enough cash, both checked by MakeBtnClick. When no cat can be
// had it returns before the price is taken.
void SummonOn(GameManager& gm, CatSlot& slot) {
    PlayEffect("MakeCat");
    const std::vector<int>& deck = gm.myInfo.selectCats;
    // An empty deck falls back to card 0, which also avoids drawing an index up to -1.
    int card =
        deck.empty() ? 0 : deck[gm.engine.random.Range(0, static_cast<int>(deck.size()) - 1)];
    if (gm.myInfo.stage == 3 && gm.myInfo.tutorial == 2 && gm.myInfo.rebirthCnt == 0)
        card = kTutorialCard;
    Cat* cat = gm.AddCat(card);
    if (!cat) return;
    if (cat->color != Color::White()) cat->color = Color::White();
    cat->SetLabelLifted(true);
    cat->sortingOrder = Cat::kLiftedOrder;
    cat->localScale = gm.board.makeVector.XY();
    if (cat->gradeText) cat->gradeText->localScale = gm.board.makeVector.XY();
    // Marked as merging so that nothing merges it while it appears.
    cat->isUnion = true;
    const int r = gm.engine.random.Range(0, 99);
    // Before stage 5 the grade is makeGrade whatever was drawn. It is settled here because
    // CatSetSlot copies it into the saved record.
    cat->SetGrade(r <= gm.myInfo.makePercent && gm.myInfo.stage >= 5 ? gm.myInfo.makeGrade + 1
                                                                     : gm.myInfo.makeGrade);
    // With isUnion still set, CatSetSlot starts no automatic merge; this cat's turn comes when its
    // scaling ends.
    gm.CatSetSlot(cat, &slot, false);
    gm.SetStandardDamage(*cat);
    cat->ApplyGradeDamage();
    gm.myInfo.cash -= gm.myInfo.makeCash;
    gm.home.cashText->text = AddNumberSymbol(gm.myInfo.cash, gm.numberSymbol);
    if (cat->gradeText)
        gm.engine.animations.Scale(*cat->gradeText, 1, kAppearSeconds)
            .SetEase(gm.board.unionScaleEase);
    gm.engine.animations.Scale(*cat, 1, kAppearSeconds)
        .SetEase(gm.board.unionScaleEase)
        .OnComplete([&gm, cat] {
            cat->sortingOrder = Cat::kRestingOrder;
            cat->SetLabelLifted(false);
            // Must be cleared before AutoMerge, since UnionCor turns away a cat that has it set.
            cat->isUnion = false;
            if (gm.board.autoMerge) AutoMerge(gm, cat);
        });
}

// The floating text starts with the old grade; the raise itself happens in the callback, which
// then rewrites the text with the new one.
void CatUpGradeProc(GameManager& gm, Cat* cat) {
    FloatGradeText(gm.engine, *cat, cat->Grade(),
                   [&gm, raised = StayRef<Cat>(cat), cat](Label& text) {
                       // The cat may have left play, or come back from its pool as another, before
                       // the callback runs.
                       if (!raised.Holds(cat)) return;
                       const int before = cat->Grade();
                       // makeGrade is read when the callback runs, not captured earlier, so a
                       // further raise in between is taken up too.
                       cat->SetGrade(gm.myInfo.makeGrade);
                       gm.SetStandardDamage(*cat);
                       // Compared with the grade read before SetGrade: going from 2 to 4 applies
                       // the grade damage, while 4 to 4 doesn't apply it again.
                       if (gm.myInfo.makeGrade > before) cat->ApplyGradeDamage();
                       text.text = std::to_string(cat->Grade());
                       if (cat->catSlot) gm.ChangeSlotDataGrade(cat, cat->catSlot);
                       gm.SaveMyInfo();
                   });
}

}  // namespace

void GameManager::MakeBtnClick() {
    if (panels.Paused() || tutorial.isTutorialMake) return;
    // The tutorial's summoning steps of the first run (ui/tutorial.cpp).
    TutorialSummonTap();
    // Without the price the tap ends here, so a full board doesn't bring up the recycle bin
    // either.
    if (myInfo.cash < myInfo.makeCash) return;
    // The walk goes on after the summon to learn whether room is left. With three empty slots the
    // first is filled and the second ends the function; with one, the loop runs out at a count of
    // 1 and the bin is shown.
    int emptyslotCnt = 0;
    for (CatSlot* slot : board.makeSlots) {
        if (!slot->IsOpen() || slot->cat) continue;
        if (emptyslotCnt == 0) SummonOn(*this, *slot);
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

// Covers field slots as well as make slots. Cats already at or above makeGrade are left alone:
// with makeGrade 4, a cat of grade 5 doesn't swell.
void GameManager::MakeGradeUp() {
    for (CatSlot* slot : board.allSlots) {
        Cat* cat = slot->cat;
        if (!cat || cat->Grade() >= myInfo.makeGrade) continue;
        engine.animations.Scale(*cat, 1.5f, 0.2f).OnComplete([this, cat] {
            CatUpGradeProc(*this, cat);
            engine.animations.Scale(*cat, 1, 0.4f);
        });
    }
    // The delay is longer than the 0.2 second swell, so the raises get under way before equal cats
    // are looked for.
    engine.sequences.DelayCall(0.5f, [this] { AutoMergeAll(); }, true, this);
}

}  // namespace ww
