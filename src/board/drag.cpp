// The finger on the board: picking a cat up, carrying it, and dropping it on an equal cat
// (merge), another cat (swap), a slot (move), the recycle bin (sell) or anywhere else
// (back to its slot). The controller's per-frame step hosts it.
#include <algorithm>
#include <climits>
#include <string_view>

#include "battle/cat.h"
#include "board/board_steps.h"
#include "board/cat_slot.h"
#include "board/drag.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "ui/audio_manager.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

constexpr float kBinSwell = 1.15f;

bool SameCat(const Cat& a, const Cat& b) { return a.id == b.id && a.Grade() == b.Grade(); }

// Selling pays eight tenths of the summons the cat's grade stands for, never less than
// nothing: a cat far below the summon grade is worth 0.
int RecycleRefund(int makeCash, int grade, int makeGrade) {
    const float refund = static_cast<float>(makeCash) *
                         static_cast<float>(grade - makeGrade + 1) * 0.8f;
    if (!(refund > 0)) return 0;
    return refund >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(refund);
}

std::vector<const Collider*> HitsUnder(Engine& engine, Vec2 canvasPx) {
    // World colliders answer at the board point, interface ones at the canvas point.
    std::vector<const Collider*> hits;
    const Vec3 world = engine.scene.camera.ScreenToWorld(canvasPx);
    for (const Collider* hit : engine.physics.OverlapPoint(world.XY()))
        if (hit->node->GetSpace() == Space::World) hits.push_back(hit);
    for (const Collider* hit : engine.physics.OverlapPoint(canvasPx))
        if (hit->node->GetSpace() == Space::Canvas) hits.push_back(hit);
    return hits;
}

void WhitenMakeCats(BoardState& board) {
    for (CatSlot* slot : board.makeSlots)
        if (slot->cat) slot->cat->color = Color::White();
}

void Recycle(GameManager& gm) {
    if (!gm.board.selectCat1) return;
    Cat* cat = gm.board.selectCat1;
    PlayEffect("ReCycle");
    const int refund = RecycleRefund(gm.myInfo.makeCash, cat->Grade(), gm.myInfo.makeGrade);
    if (cat->catSlot) gm.RemoveSlotData(cat->catSlot);
    gm.board.objectPoolManager->Despawn(cat);
    if (refund > 0) gm.CashTextProc(refund);
    gm.ShowRecycleBin(false);
    gm.board.selectCat1 = nullptr;
}

void CatSwap(GameManager& gm, Cat* cat1, Cat* cat2) {
    const auto sendBack = [&gm, cat1] {
        if (cat1->catSlot) gm.CatSetSlot(cat1, cat1->catSlot, true);
    };
    if (gm.myInfo.stage == 2 && gm.myInfo.rebirthCnt == 0) return sendBack();
    // A cat busy merging or appearing stays where it is.
    if (cat2->isUnion || !cat1->catSlot || !cat2->catSlot) return sendBack();
    if (gm.myInfo.stage == 3 && gm.myInfo.rebirthCnt == 0 && gm.myInfo.tutorial == 2) {
        if (cat2->catSlot->id != 15) return sendBack();
        gm.tutorial.isTutorialMake = false;
        gm.EndTutorialStep(3);
    }
    CatSlot* slot1 = cat1->catSlot;
    CatSlot* slot2 = cat2->catSlot;
    slot1->cat = nullptr;
    slot2->cat = nullptr;
    cat1->catSlot = nullptr;
    cat2->catSlot = nullptr;
    gm.CatSetSlot(cat1, slot2, false);
    gm.CatSetSlot(cat2, slot1, true);
    cat2->color = Color::White();
}

void DropCat(GameManager& gm, Vec2 canvasPx) {
    CatSlot* target = nullptr;
    for (const Collider* hit : HitsUnder(gm.engine, canvasPx)) {
        if (hit->tag == "CatSlot") {
            auto* slot = static_cast<CatSlot*>(hit->node);
            // While merging is taught a grade-1 cat may not go onto the field yet.
            if (gm.myInfo.stage == 2 && gm.myInfo.tutorial == 1 && slot->isField &&
                gm.board.selectCat1->Grade() == 1)
                break;
            target = slot;
        } else if (hit->tag == "Recycle") {
            Recycle(gm);
            if (!gm.board.selectCat1) return;
        }
    }
    Cat* cat = gm.board.selectCat1;
    // The swap step takes only the swap: anywhere else, the new cat goes back to its slot.
    if (gm.myInfo.stage == 3 && gm.myInfo.rebirthCnt == 0 && gm.myInfo.tutorial == 2)
        target = nullptr;
    if (target) {
        if (target->cat) target = cat->catSlot;
        if (target) gm.CatSetSlot(cat, target, true);
    } else if (cat->catSlot) {
        gm.CatSetSlot(cat, cat->catSlot, true);
    }
}

// The lifted cat let go, onto `target` (another cat) or onto what lies under the finger.
void CatPointerUp(GameManager& gm, Cat* target) {
    if (!gm.board.selectCat1) return;
    Cat* cat1 = gm.board.selectCat1;
    if (Cat* cat2 = target) {
        if (SameCat(*cat1, *cat2)) {
            if (cat1->isUnion || cat2->isUnion) {
                if (cat1->catSlot) cat1->SetWorldPosition(cat1->catSlot->WorldPosition());
            } else {
                gm.engine.sequences.Start(UnionCor(gm, cat1, cat2), &gm);
            }
        } else {
            CatSwap(gm, cat1, cat2);
        }
    } else {
        DropCat(gm, gm.engine.input.PointerPosition());
    }
    if (gm.IsMakeSlotEmpty()) gm.ShowRecycleBin(false);
    if (gm.board.selectCat1) {
        gm.board.selectCat1->sortingOrder = Cat::kRestingOrder;
        gm.board.selectCat1->localScale = {1, 1};
        gm.board.selectCat1->SetLabelLifted(false);
    }
    gm.board.selectCat1 = nullptr;
    WhitenMakeCats(gm.board);
    gm.board.recycle->localScale = {1, 1};
}

void CarryCat(GameManager& gm, const std::optional<Touch>& touch) {
    Cat& cat = *gm.board.selectCat1;
    cat.localScale = gm.board.bigVector.XY();
    const Vec2 at = gm.engine.input.PointerPosition();
    const std::vector<const Collider*> hits = HitsUnder(gm.engine, at);
    const auto over = [&hits](std::string_view tag) {
        return std::any_of(hits.begin(), hits.end(),
                           [tag](const Collider* hit) { return hit->tag == tag; });
    };
    if (over("MakeSlot")) cat.SetMakeSlot();
    else cat.SetFieldSlot();
    // The bin swells under a cat it would take.
    const float binScale = over("Recycle") ? kBinSwell : 1;
    gm.board.recycle->localScale = {binScale, binScale};
    cat.SetWorldPosition(gm.engine.scene.camera.ScreenToWorld(at));
    // A lost touch drops the cat where the finger was last seen.
    if (touch && touch->phase != TouchPhase::Ended) return;
    Cat* target = nullptr;
    for (const Collider* hit : hits) {
        auto* other = dynamic_cast<Cat*>(hit->node);
        if (other && other != gm.board.selectCat1 && !other->isLock) target = other;
    }
    CatPointerUp(gm, target);
}

void PickUpCat(GameManager& gm, Vec2 canvasPx) {
    const Vec3 world = gm.engine.scene.camera.ScreenToWorld(canvasPx);
    Cat* cat = nullptr;
    for (const Collider* hit : gm.engine.physics.OverlapPoint(world.XY(), gm.board.mask))
        if ((cat = dynamic_cast<Cat*>(hit->node))) break;
    if (!cat || cat->isUnion || cat->isLock) return;
    // The tutorial holds back field cats while merging is taught, and all but the new cat
    // while swapping is.
    if (gm.myInfo.stage == 2 && gm.myInfo.tutorial == 1 && cat->catSlot && cat->catSlot->isField)
        return;
    if (gm.myInfo.stage == 3 && gm.myInfo.rebirthCnt == 0 && gm.myInfo.tutorial == 2 &&
        cat->id != 4)
        return;
    gm.board.selectCat1 = cat;
    for (CatSlot* slot : gm.board.makeSlots)
        if (slot->cat)
            slot->cat->color = SameCat(*slot->cat, *cat) ? Color::White() : gm.board.greyColor;
    cat->sortingOrder = Cat::kLiftedOrder;
    cat->SetLabelLifted(true);
    gm.home.makeBtn->SetShown(false);
    gm.board.recycle->SetShown(gm.myInfo.rebirthCnt > 0 || gm.myInfo.stage > 3);
}

}  // namespace

void BoardUpdate(GameManager& gm) {
    gm.board.makeMaskObj->SetShown(gm.myInfo.cash < gm.myInfo.makeCash);
    const std::optional<Touch> touch = gm.engine.input.FirstTouch();
    if (gm.board.selectCat1) {
        CarryCat(gm, touch);
        return;
    }
    if (!touch || touch->phase != TouchPhase::Began || gm.panels.Paused() ||
        gm.engine.ui.PointerOverUi())
        return;
    PickUpCat(gm, touch->position);
}

}  // namespace ww
