// Board-wide changes: merging equal cats by themselves while the merge boost runs, and
// turning the cats of a card that left the deck into cats of the card that came in.
#include "battle/cat.h"
#include "battle/cat_factory.h"
#include "board/board_steps.h"
#include "board/cat_slot.h"
#include "core/game_manager.h"
#include "platform/stay_ref.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

constexpr float kReseatSeconds = 0.05f;
constexpr float kAppearSeconds = 0.2f;

// The cat the finger carries is never taken: the player may still drop it elsewhere or sell it.
bool Mergeable(const Cat& a, const Cat& b, const Cat* carried) {
    return &a != &b && &a != carried && &b != carried && a.id == b.id && a.Grade() == b.Grade() &&
           !a.isUnion && !b.isUnion;
}

Cor ChangeCatIDCor(GameManager& gm, int posid, int id, int changeid) {
    std::vector<Cat*> catlist;
    for (Cat* cat : gm.GetCats())
        if (cat->id == id) catlist.push_back(cat);
    std::vector<StayRef<Cat>> newCats;
    for (Cat* cat : catlist) {
        const int grade = cat->Grade();
        CatSlot* slot = cat->catSlot;
        if (slot) gm.RemoveSlotData(slot);
        gm.board.objectPoolManager->Despawn(cat);
        Cat* fresh = slot ? gm.AddCat(changeid) : nullptr;
        if (!fresh) continue;
        fresh->SetGrade(grade);
        fresh->SetLabelLifted(true);
        fresh->sortingOrder = Cat::kLiftedOrder;
        gm.CatSetSlot(fresh, slot, false);
        gm.SetStandardDamage(*fresh);
        fresh->ApplyGradeDamage();
        newCats.emplace_back(fresh);
    }
    if (posid < static_cast<int>(gm.myInfo.selectCats.size()))
        gm.myInfo.selectCats[posid] = changeid;
    // The new cats appear once the collection screen has closed.
    while (gm.panels.Paused()) co_await NextFrame();
    for (const StayRef<Cat>& held : newCats) {
        // Merged, sold or cursed away while the screen was open: nothing to show.
        Cat* cat = held.Get();
        if (!cat) continue;
        cat->localScale = gm.board.makeVector.XY();
        if (cat->gradeText) {
            cat->gradeText->localScale = gm.board.makeVector.XY();
            gm.engine.animations.Scale(*cat->gradeText, 1, kAppearSeconds)
                .SetEase(gm.board.unionScaleEase);
        }
        cat->isUnion = true;
        gm.engine.animations.Scale(*cat, 1, kAppearSeconds)
            .SetEase(gm.board.unionScaleEase)
            .OnComplete([cat] {
                cat->sortingOrder = Cat::kRestingOrder;
                cat->SetLabelLifted(false);
                cat->isUnion = false;
            });
    }
}

}  // namespace

void AutoMerge(GameManager& gm, Cat* cat) {
    if (gm.myInfo.autoMerge != 1) return;
    // A started merge marks both cats at once, so the cat goes into the first equal one.
    for (CatSlot* slot : gm.board.makeSlots)
        if (slot->cat && Mergeable(*cat, *slot->cat, gm.board.selectCat1))
            gm.engine.sequences.Start(UnionCor(gm, cat, slot->cat), &gm);
}

void AutoMerge(GameManager& gm, Cat* cat1, Cat* cat2) {
    if (gm.myInfo.autoMerge == 1) gm.engine.sequences.Start(UnionCor(gm, cat1, cat2), &gm);
}

void GameManager::AutoMergeAll() {
    if (!board.autoMerge || myInfo.autoMerge != 1) return;
    std::vector<Cat*> mergeCats;
    for (CatSlot* slot : board.makeSlots)
        if (slot->cat) mergeCats.push_back(slot->cat);
    for (Cat* a : mergeCats) {
        if (!a->InPlay() || a->isUnion) continue;
        for (Cat* b : mergeCats)
            if (b->InPlay() && Mergeable(*a, *b, board.selectCat1)) AutoMerge(*this, a, b);
    }
}

void GameManager::MergeBoostOn() {
    board.autoMerge = true;
    for (CatSlot* slot : board.makeSlots) {
        Cat* cat = slot->cat;
        if (!cat || !cat->InPlay()) continue;
        // Placing it again, now that the boost runs, starts its merge search.
        engine.sequences.DelayCall(
            kReseatSeconds,
            [this, seated = StayRef<Cat>(cat), cat] {
                if (seated.Holds(cat) && cat->catSlot) CatSetSlot(cat, cat->catSlot, true);
            },
            true, this);
    }
}

void GameManager::ChangeCatID(int posid, int id, int changeid) {
    if (posid < 0 || posid >= static_cast<int>(board.catChangeRoutine.size())) return;
    if (changeid < 0 || changeid >= kCatCardCount) return;
    engine.sequences.Stop(board.catChangeRoutine[posid]);
    board.catChangeRoutine[posid] =
        engine.sequences.Start(ChangeCatIDCor(*this, posid, id, changeid), this);
}

}  // namespace ww
