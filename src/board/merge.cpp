// The merge: two equal cats slide together, one vanishes into the other, and the one left
// rises a grade (or two) with a burst and a floating number.
#include "battle/cat.h"
#include "board/board_steps.h"
#include "board/cat_slot.h"
#include "board/floating_grade.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/stay_ref.h"
#include "ui/audio_manager.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

constexpr float kSlideUnits = 1.8f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kMergedOrder = 10;

void UnionSettle(Engine& engine, Cat* cat) {
    engine.animations.Kill(cat->unionSlide);
    cat->unionSlide = 0;
    cat->unionPartner = nullptr;
    cat->isUnion = false;
    if (!cat->InPlay()) return;
    cat->localScale = {1, 1};
    cat->SetLabelLifted(false);
    cat->sortingOrder = Cat::kRestingOrder;
    if (cat->catSlot) cat->SetWorldPosition(cat->catSlot->WorldPosition());
}

// The end of a merge's slide; false when the merge is off.
bool UnionFinish(GameManager& gm, Cat* cat1, Cat* cat2) {
    if (cat1->unionPartner != cat2 || cat2->unionPartner != cat1) return false;
    // A grade that changed on the way (a curse, a raised summon grade) calls the merge off.
    if (cat1->id != cat2->id || cat1->Grade() != cat2->Grade()) {
        UnionSettle(gm.engine, cat1);
        UnionSettle(gm.engine, cat2);
        return false;
    }
    // Linked no more, so that cat1 leaving the board below is no broken merge.
    cat1->unionPartner = nullptr;
    cat2->unionPartner = nullptr;
    cat1->unionSlide = 0;
    cat2->unionSlide = 0;
    if (cat2->catSlot) cat2->SetWorldPosition(cat2->catSlot->WorldPosition());
    PlayEffect("Union");
    // The merge step of the tutorial waits for the merged cat to go onto the field.
    gm.TutorialMerged(*cat2);
    cat2->localScale = gm.board.bigVector.XY();
    gm.engine.animations.Scale(*cat2, 1, 0.2f);
    if (cat1->catSlot) gm.RemoveSlotData(cat1->catSlot);
    for (Cat* cat : {cat1, cat2}) {
        cat->sortingOrder = kMergedOrder;
        cat->SetLabelLifted(false);
    }
    cat1->localScale = {1, 1};
    gm.board.objectPoolManager->Despawn(cat1);
    if (gm.board.recycle->Shown()) gm.ShowRecycleBin(false);
    if (Node* effect = gm.board.objectPoolManager->AddObj("unionEffect")) {
        effect->SetParent(*gm.board.boardView);
        effect->SetWorldPosition(cat2->WorldPosition());
    }
    cat2->UpGrade();
    FloatGradeText(gm.engine, *cat2, cat2->Grade());
    cat1->isUnion = false;
    cat2->isUnion = false;
    return true;
}

}  // namespace

Cor UnionCor(GameManager& gm, Cat* cat1, Cat* cat2) {
    // While merging is taught, the cat on the first field slot must stay as it is.
    if (gm.myInfo.rebirthCnt == 0 && gm.myInfo.stage == 2 && cat2->catSlot &&
        cat2->catSlot->id == 15) {
        if (cat1->catSlot) gm.CatSetSlot(cat1, cat1->catSlot, true);
        co_return;
    }
    // The cat under the finger is the player's: it may be dropped elsewhere or sold.
    if (cat1 == cat2 || cat1->isUnion || cat2->isUnion || cat2 == gm.board.selectCat1) co_return;
    if (!cat1->InPlay() || !cat2->InPlay()) co_return;
    cat1->isUnion = true;
    cat2->isUnion = true;
    cat1->unionPartner = cat2;
    cat2->unionPartner = cat1;
    const StayRef<Cat> first(cat1);
    const StayRef<Cat> second(cat2);
    co_await WaitForSeconds(0.01f);
    // One of them left the board meanwhile (a deck change, a curse) and the merge is off; the
    // one left was set free when the other left.
    if (!first.Holds(cat1) || !second.Holds(cat2) || cat1->unionPartner != cat2) co_return;
    if (!cat2->catSlot) {
        UnionSettle(gm.engine, cat1);
        UnionSettle(gm.engine, cat2);
        co_return;
    }
    const Vec3 at = cat2->catSlot->WorldPosition();
    cat1->SetWorldPosition(at - Vec3{kSlideUnits, 0, 0});
    cat2->SetWorldPosition(at + Vec3{kSlideUnits, 0, 0});
    for (Cat* cat : {cat1, cat2}) {
        cat->localScale = gm.board.smallVector.XY();
        cat->SetLabelLifted(true);
        cat->sortingOrder = Cat::kLiftedOrder;
    }
    cat1->unionSlide = gm.engine.animations.Move(*cat1, {kSlideUnits, 0, 0}, kSlideSeconds)
                           .SetRelative()
                           .SetEase(gm.board.unionEase)
                           .Id();
    cat2->unionSlide = gm.engine.animations.Move(*cat2, {-kSlideUnits, 0, 0}, kSlideSeconds)
                           .SetRelative()
                           .SetEase(gm.board.unionEase)
                           .Id();
    // A slide killed on the way (the merge settled early) or a merge called off at its end
    // ends the flow here.
    if (!co_await gm.engine.animations.Done(cat2->unionSlide) || !UnionFinish(gm, cat1, cat2))
        co_return;
    // The merged cat may leave play, or come back from the pool as another, meanwhile.
    const StayRef<Cat> merged(cat2);
    co_await WaitForSecondsRealtime(0.1f);
    if (gm.board.autoMerge && merged.Holds(cat2) && cat2->catSlot && !cat2->catSlot->isField)
        AutoMerge(gm, cat2);
}

void GameManager::UnionBreak(Cat* leaving) {
    Cat* partner = leaving->unionPartner;
    leaving->unionPartner = nullptr;
    leaving->isUnion = false;
    if (partner && partner->unionPartner == leaving) UnionSettle(engine, partner);
}

}  // namespace ww
