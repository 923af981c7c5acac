/*
 * Keeps a slot's look in step with its state. The constructor leaves the slot hidden with a
 * pulsing outline prepared, Open shows it and drops the lock picture, and the first showing starts
 * a loop that polls guide and cat. Other code just sets those fields; the outline follows at the
 * next poll.
 */
#include "board/cat_slot.h"

#include <string>

namespace ww {

namespace {

constexpr float kOutlineCheckSeconds = 0.2f;
constexpr float kOutlinePulseSeconds = 0.7f;

}  // namespace

CatSlot::CatSlot(Engine& engine, int slotId, bool fieldSlot, float sideUnits)
    : Sprite("CatSlot" + std::to_string(slotId)), id(slotId), isField(fieldSlot), engine_(engine) {
    StartHidden();
    picture = fieldSlot ? "Sprite/slot_field" : "Sprite/slot_make";
    size = {sideUnits, sideUnits};
    sortingOrder = kSortingOrder;
    engine.physics.AddBox(*this, size, "CatSlot", 0);
    outlineObj = &Add<Sprite>("outline");
    outlineObj->picture = "Sprite/slot_highlight";
    outlineObj->size = size;
    outlineObj->sortingOrder = kSortingOrder + 1;
    engine.animations.Fade(*outlineObj, 0.35f, kOutlinePulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    outlineObj->SetShown(false);
}

// OutlineCor loops without end and reads this slot's members, so it has to stop before they go.
CatSlot::~CatSlot() { engine_.sequences.StopAll(this); }

void CatSlot::Open() {
    SetShown(true);
    if (lockObj) lockObj->SetShown(false);
}

void CatSlot::OnShown() {
    // A later showing must not start a second loop.
    if (outlineChecked_) return;
    outlineChecked_ = true;
    engine_.sequences.Start(OutlineCor(), this);
}

Cor CatSlot::OutlineCor() {
    while (true) {
        const bool lit = guide == Guide::Target || (guide == Guide::Free && isField && !cat);
        if (outlineObj->Shown() != lit) outlineObj->SetShown(lit);
        co_await WaitForSeconds(kOutlineCheckSeconds);
    }
}

}  // namespace ww
