// The first run's finger hints: a pointing glove that slides again and again from what to
// touch to where it should go, the dimmer that leaves only the summon button in reach, and
// the steps' starts and ends that the stage flow and the board call.
#include "battle/cat.h"
#include "board/cat_slot.h"
#include "board/map_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/layer.h"

namespace ww {

namespace {

constexpr int kFingerSortingOrder = 90;  // above the main screen, below the panels
constexpr float kFingerStartSeconds = 0.5f;
constexpr float kScreenFingerTurnDeg = 120;  // points down and to the left at a button
constexpr float kSummonHintSeconds = 1;
constexpr float kToFieldSeconds = 2.5f;
constexpr float kToMergeSeconds = 1;
constexpr float kMergedToFieldSeconds = 1.5f;
constexpr int kSecondFieldSlotId = kFirstFieldSlotId + 1;
constexpr Vec2 kFingerSize{170, 170};
// The glove's fingertip is at the top of its picture; the finger node sits on the tip.
constexpr float kTipToCentre = 74;
constexpr Vec3 kFingerFromSummon{250, 270, 0};

// Where slot `index` of a list stands; the board's centre when the layout has no such slot.
Vec3 SlotPosition(const std::vector<CatSlot*>& slots, size_t index) {
    return index < slots.size() ? slots[index]->WorldPosition() : Vec3{};
}

Vec3 OnScreen(const Camera& camera, Vec3 world) {
    const Vec2 at = camera.WorldToScreen(world);
    return {at.x, at.y, 0};
}

}  // namespace

void GameManager::BuildTutorial(Node& screen) {
    // The dimmer lies right under the summon button: everything else is dark and out of reach.
    makeBtnMask = &screen.Add<Image>("makeBtnMask");
    makeBtnMask->color = {0, 0, 0, 0.7f};
    makeBtnMask->localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    makeBtnMask->size = kCanvasSize;
    makeBtnMask->raycastTarget = true;
    makeBtnMask->SetSiblingIndex(makeBtn->SiblingIndex());
    makeBtnMask->SetShown(false);
    makeFingerPos = makeBtn->localPosition + kFingerFromSummon;

    // Its own layer keeps the finger above everything on the main screen, under the panels.
    Layer& layer = screen.Add<Layer>("TutorialLayer");
    layer.sortingOrder = kFingerSortingOrder;
    finger = &layer.Add<Node>("finger");
    Image& glove = finger->Add<Image>("glove");
    glove.picture = "Sprite/finger";
    glove.size = kFingerSize;
    glove.localPosition = {0, -kTipToCentre, 0};
    finger->SetShown(false);
    BuildProgressDebug(screen);
}

Cor GameManager::FingerCor(Vec3 target1, Vec3 target2, float time) {
    const Camera& camera = engine.scene.camera;
    finger->localRotationDeg = 0;
    finger->localPosition = OnScreen(camera, target1);
    finger->SetShown(true);
    co_await WaitForSeconds(kFingerStartSeconds);
    engine.animations.Move(*finger, OnScreen(camera, target2), time)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Restart);
    isTutorial = true;
}

Cor GameManager::UIFingerCor(Vec3 target1, Vec3 target2, float time) {
    finger->localRotationDeg = kScreenFingerTurnDeg;
    finger->localPosition = target1;
    finger->SetShown(true);
    co_await WaitForSeconds(kFingerStartSeconds);
    isTutorial = true;
    if (myInfo.stage <= 1) makeBtn->interactable = true;
    engine.animations.Move(*finger, target2, time)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Restart);
}

void GameManager::StartFinger(Cor hint) {
    StopFinger();
    fingerRoutine = engine.sequences.Start(std::move(hint), this);
}

void GameManager::StopFinger() {
    engine.sequences.Stop(fingerRoutine);
    fingerRoutine = {};
    engine.animations.KillAll(*finger);
    finger->SetShown(false);
}

void GameManager::ShowSummonHint() {
    makeBtnMask->SetShown(true);
    // From where the button stands now: it keeps to the bottom of a taller screen.
    makeFingerPos = makeBtn->localPosition + kFingerFromSummon;
    StartFinger(UIFingerCor(makeFingerPos, makeBtn->localPosition, kSummonHintSeconds));
}

void GameManager::EndTutorialStep(int next) {
    myInfo.tutorial = next;
    isTutorial = false;
    StopFinger();
}

void GameManager::TutorialStageSetUp() {
    if (myInfo.rebirthCnt != 0) return;
    switch (myInfo.stage) {
    case 1:
        if (myInfo.tutorial != 0) return;
        ShowSummonHint();
        isTutorial = true;
        return;
    case 2:
        if (myInfo.tutorial != 1 || makeBtnMask->Shown()) return;
        makeMaskObj->SetShown(false);
        ShowSummonHint();
        isTutorialMake = false;
        isTutorial = true;
        return;
    case 3:
        if (myInfo.tutorial != 2) return;
        makeMaskObj->SetShown(false);
        if (makeBtnMask->Shown()) return;
        isTutorialMake = false;
        ShowSummonHint();
        isTutorial = true;
        return;
    default: return;
    }
}

void GameManager::TutorialSummonTap() {
    if (myInfo.rebirthCnt != 0) return;
    if (myInfo.stage == 1 && myInfo.tutorial == 0) {
        StartFinger(FingerCor(SlotPosition(makeSlots, 0), SlotPosition(fieldSlots, 0),
                              kToFieldSeconds));
        makeBtnMask->SetShown(false);
        isTutorialMake = true;
        isTutorial = true;
    } else if (myInfo.stage == 2 && myInfo.tutorial == 1) {
        // The first tap of the step summons the first cat; the second, its merge partner.
        if (pushCnt++ != 1) return;
        makeMaskObj->SetShown(true);
        makeBtnMask->SetShown(false);
        isTutorialMake = true;
        StartFinger(FingerCor(SlotPosition(makeSlots, 1), SlotPosition(makeSlots, 0),
                              kToMergeSeconds));
        isTutorial = true;
    } else if (myInfo.stage == 3 && myInfo.tutorial == 2) {
        makeBtnMask->SetShown(false);
        StartFinger(FingerCor(SlotPosition(makeSlots, 0), SlotPosition(fieldSlots, 0),
                              kToFieldSeconds));
        isTutorial = true;
    }
}

void GameManager::TutorialPlaced(const Cat& cat, const CatSlot& slot) {
    if (!isTutorial) return;
    if (myInfo.stage == 1 && myInfo.tutorial == 0 && slot.id == kFirstFieldSlotId) {
        EndTutorialStep(1);
        makeMaskObj->SetShown(true);
    } else if (myInfo.stage == 2 && myInfo.tutorial == 1 && slot.id == kSecondFieldSlotId &&
               cat.Grade() == 2) {
        EndTutorialStep(2);
    }
}

void GameManager::TutorialMerged(const Cat& merged) {
    if (myInfo.stage != 2 || myInfo.tutorial != 1 || myInfo.rebirthCnt != 0) return;
    isTutorial = true;
    StartFinger(FingerCor(merged.WorldPosition(), SlotPosition(fieldSlots, 1),
                          kMergedToFieldSeconds));
}

}  // namespace ww
