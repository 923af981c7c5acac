// The first run's finger hints: a pointing glove that slides again and again from what to
// touch to where it should go, with a one-line caption beside it and only the slot the step
// wants lit; the dimmer that leaves only the summon button in reach; and the steps' starts
// and ends that the stage flow and the board call.
#include <algorithm>

#include "battle/cat.h"
#include "board/cat_slot.h"
#include "board/map_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/text_manager.h"
#include "ui/tutorial_debug.h"
#include "ui/ui_steps.h"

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

// The captions, "tutorial" entries: one a hint.
constexpr int kSummonCaption = 14;
constexpr int kToSlotCaption = 15;
constexpr int kSummonTwoCaption = 16;
constexpr int kMergeCaption = 17;
constexpr int kSwapCaption = 18;
constexpr Vec2 kCaptionSize{660, 136};
constexpr float kCaptionFontSize = 36;
// Board hints put their caption under the glove at the hint's start; the summon hint puts it
// over the dimmed board, left of where the glove sets off.
constexpr float kCaptionBelowTip = 250;
constexpr Vec3 kSummonCaptionFromSummon{-90, 260, 0};

// Where slot `index` of a list stands; the board's centre when the layout has no such slot.
Vec3 SlotPosition(const std::vector<CatSlot*>& slots, size_t index) {
    return index < slots.size() ? slots[index]->WorldPosition() : Vec3{};
}

Vec3 OnScreen(const Camera& camera, Vec3 world) {
    const Vec2 at = camera.WorldToScreen(world);
    return {at.x, at.y, 0};
}

// Under the glove at the board point `world`, kept whole on the screen.
Vec3 CaptionUnder(const Camera& camera, Vec3 world) {
    const Vec3 tip = OnScreen(camera, world);
    const float half = kCaptionSize.x / 2 + 10;
    return {std::clamp(tip.x, half, kCanvasSize.x - half), tip.y - kCaptionBelowTip, 0};
}

const CatSlot* SlotAt(const std::vector<CatSlot*>& slots, size_t index) {
    return index < slots.size() ? slots[index] : nullptr;
}

// Lights only `target`'s outline; every slot back to its own invitation once no step runs.
void GuideSlots(BoardState& board, const CatSlot* target) {
    for (CatSlot* slot : board.allSlots)
        slot->guide = slot == target ? CatSlot::Guide::Target : CatSlot::Guide::Hidden;
}

void FreeSlots(BoardState& board) {
    for (CatSlot* slot : board.allSlots) slot->guide = CatSlot::Guide::Free;
}

void StopFinger(GameManager& gm) {
    gm.engine.sequences.Stop(gm.tutorial.fingerRoutine);
    gm.tutorial.fingerRoutine = {};
    gm.engine.animations.KillAll(*gm.tutorial.finger);
    gm.tutorial.finger->SetShown(false);
    gm.tutorial.fingerCaption->SetShown(false);
    FreeSlots(gm.board);
}

// The hint that opens steps 0 to 2: the dimmer with the summon button lifted above it and the
// finger pointing at it.
void ShowSummonHint(GameManager& gm) {
    gm.tutorial.makeBtnMask->SetShown(true);
    const int caption = gm.myInfo.stage == 2 ? kSummonTwoCaption : kSummonCaption;
    // From where the button stands now: it keeps to the bottom of a taller screen.
    gm.StartFinger(
        gm.UIFingerCor(gm.SummonFingerStart(), gm.home.makeBtn->localPosition, kSummonHintSeconds),
        caption, gm.home.makeBtn->localPosition + kSummonCaptionFromSummon, nullptr);
}

}  // namespace

void BuildTutorial(GameManager& gm, Node& screen) {
    TutorialState& tutorial = gm.tutorial;
    // The dimmer lies right under the summon button: everything else is dark and out of reach.
    tutorial.makeBtnMask = &screen.Add<Image>("makeBtnMask");
    tutorial.makeBtnMask->color = {0, 0, 0, 0.7f};
    tutorial.makeBtnMask->localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    tutorial.makeBtnMask->size = kCanvasSize;
    tutorial.makeBtnMask->raycastTarget = true;
    tutorial.makeBtnMask->SetSiblingIndex(gm.home.makeBtn->SiblingIndex());
    tutorial.makeBtnMask->SetShown(false);

    // Its own layer keeps the finger above everything on the main screen, under the panels.
    Layer& layer = screen.Add<Layer>("TutorialLayer");
    layer.sortingOrder = kFingerSortingOrder;
    tutorial.finger = &layer.Add<Node>("finger");
    Image& glove = tutorial.finger->Add<Image>("glove");
    glove.picture = "Sprite/finger";
    glove.size = kFingerSize;
    glove.localPosition = {0, -kTipToCentre, 0};
    tutorial.finger->SetShown(false);
    tutorial.fingerCaption = &layer.Add<Image>("fingerCaption");
    tutorial.fingerCaption->picture = "Sprite/caption_bubble";
    tutorial.fingerCaption->size = kCaptionSize;
    tutorial.fingerCaptionText = &tutorial.fingerCaption->Add<Label>("text");
    tutorial.fingerCaptionText->size = kCaptionSize - Vec2{64, 24};
    tutorial.fingerCaptionText->fontSize = kCaptionFontSize;
    tutorial.fingerCaptionText->bold = true;
    tutorial.fingerCaptionText->color = Color::Rgb(0xfff4d6);
    tutorial.fingerCaption->SetShown(false);
    BuildProgressDebug(gm, screen);
}

Cor GameManager::FingerCor(Vec3 target1, Vec3 target2, float time) {
    const Camera& camera = engine.scene.camera;
    tutorial.finger->localRotationDeg = 0;
    tutorial.finger->localPosition = OnScreen(camera, target1);
    tutorial.finger->SetShown(true);
    co_await WaitForSeconds(kFingerStartSeconds);
    engine.animations.Move(*tutorial.finger, OnScreen(camera, target2), time)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Restart);
    tutorial.isTutorial = true;
}

Cor GameManager::UIFingerCor(Vec3 target1, Vec3 target2, float time) {
    tutorial.finger->localRotationDeg = kScreenFingerTurnDeg;
    tutorial.finger->localPosition = target1;
    tutorial.finger->SetShown(true);
    co_await WaitForSeconds(kFingerStartSeconds);
    tutorial.isTutorial = true;
    if (myInfo.stage <= 1) home.makeBtn->interactable = true;
    engine.animations.Move(*tutorial.finger, target2, time)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Restart);
}

void GameManager::StartFinger(Cor hint, int caption, Vec3 captionAt, const CatSlot* target) {
    StopFinger(*this);
    tutorial.fingerRoutine = engine.sequences.Start(std::move(hint), this);
    tutorial.fingerCaption->localPosition = captionAt;
    tutorial.fingerCaptionText->text =
        TextManager::Instance ? TextManager::Instance->GetTutorial(caption) : std::string();
    tutorial.fingerCaption->SetShown(true);
    GuideSlots(board, target);
}

Vec3 GameManager::SummonFingerStart() const {
    return home.makeBtn->localPosition + kFingerFromSummon;
}

void GameManager::EndTutorialStep(int next) {
    myInfo.tutorial = next;
    tutorial.isTutorial = false;
    StopFinger(*this);
}

void GameManager::TutorialStageSetUp() {
    if (myInfo.rebirthCnt != 0) return;
    switch (myInfo.stage) {
    case 1:
        if (myInfo.tutorial != 0) return;
        ShowSummonHint(*this);
        tutorial.isTutorial = true;
        return;
    case 2:
        if (myInfo.tutorial != 1 || tutorial.makeBtnMask->Shown()) return;
        board.makeMaskObj->SetShown(false);
        ShowSummonHint(*this);
        tutorial.isTutorialMake = false;
        tutorial.isTutorial = true;
        return;
    case 3:
        if (myInfo.tutorial != 2) return;
        board.makeMaskObj->SetShown(false);
        if (tutorial.makeBtnMask->Shown()) return;
        tutorial.isTutorialMake = false;
        ShowSummonHint(*this);
        tutorial.isTutorial = true;
        return;
    default: return;
    }
}

void GameManager::TutorialSummonTap() {
    if (myInfo.rebirthCnt != 0) return;
    const Camera& camera = engine.scene.camera;
    if (myInfo.stage == 1 && myInfo.tutorial == 0) {
        StartFinger(FingerCor(SlotPosition(board.makeSlots, 0), SlotPosition(board.fieldSlots, 0),
                              kToFieldSeconds),
                    kToSlotCaption, CaptionUnder(camera, SlotPosition(board.makeSlots, 0)),
                    SlotAt(board.fieldSlots, 0));
        tutorial.makeBtnMask->SetShown(false);
        tutorial.isTutorialMake = true;
        tutorial.isTutorial = true;
    } else if (myInfo.stage == 2 && myInfo.tutorial == 1) {
        // The first tap of the step summons the first cat; the second, its merge partner.
        if (tutorial.pushCnt++ != 1) return;
        board.makeMaskObj->SetShown(true);
        tutorial.makeBtnMask->SetShown(false);
        tutorial.isTutorialMake = true;
        StartFinger(FingerCor(SlotPosition(board.makeSlots, 1), SlotPosition(board.makeSlots, 0),
                              kToMergeSeconds),
                    kMergeCaption, CaptionUnder(camera, SlotPosition(board.makeSlots, 1)),
                    SlotAt(board.makeSlots, 0));
        tutorial.isTutorial = true;
    } else if (myInfo.stage == 3 && myInfo.tutorial == 2) {
        tutorial.makeBtnMask->SetShown(false);
        // The new cat goes onto the first field slot's cat: that cat is lit, the empty field
        // slots are not, so nothing invites it elsewhere.
        StartFinger(FingerCor(SlotPosition(board.makeSlots, 0), SlotPosition(board.fieldSlots, 0),
                              kToFieldSeconds),
                    kSwapCaption, CaptionUnder(camera, SlotPosition(board.makeSlots, 0)),
                    SlotAt(board.fieldSlots, 0));
        tutorial.isTutorial = true;
    }
}

void GameManager::TutorialPlaced(const Cat& cat, const CatSlot& slot) {
    if (!tutorial.isTutorial) return;
    if (myInfo.stage == 1 && myInfo.tutorial == 0 && slot.id == kFirstFieldSlotId) {
        EndTutorialStep(1);
        board.makeMaskObj->SetShown(true);
    } else if (myInfo.stage == 2 && myInfo.tutorial == 1 && slot.id == kSecondFieldSlotId &&
               cat.Grade() == 2) {
        EndTutorialStep(2);
    }
}

void GameManager::TutorialMerged(const Cat& merged) {
    if (myInfo.stage != 2 || myInfo.tutorial != 1 || myInfo.rebirthCnt != 0) return;
    tutorial.isTutorial = true;
    StartFinger(
        FingerCor(merged.WorldPosition(), SlotPosition(board.fieldSlots, 1), kMergedToFieldSeconds),
        kToSlotCaption, CaptionUnder(engine.scene.camera, merged.WorldPosition()),
        SlotAt(board.fieldSlots, 1));
}

}  // namespace ww
