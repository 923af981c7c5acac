/*
 * Builds a row of test controls on the screen and holds the handlers behind them. The handlers act
 * on the shared GameManager, mostly through the same steps that normal play uses. The row's node
 * is kept in the stage flow, and the jump handler finds its input box through it, so the row must
 * be built before a jump can work.
 */
#include "battle/stage_debug.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_steps.h"
#include "board/cat_slot.h"
#include "bonus/debug_mode.h"
#include "core/game_manager.h"
#include "platform/input_field.h"
#include "ui/debug_button.h"

namespace ww {

namespace {

constexpr float kRowY = 1496;
constexpr DebugButtonLook kButton{{118, 64}, {108, 54}, 28};
constexpr int kEnergyCash = 1000;
constexpr int kLastJumpChapter = 2000;  // a jump from this stage on keeps the chapter

// The chapter a jump lands in: below 50 the first, 50-99 the second, then one per hundred.
int JumpChapter(int stage, int chapter) {
    if (stage < 50) return 0;
    if (stage < 100) return 1;
    // Whole division picks the hundred: stage 250 gives 250 / 100 + 1 = 3.
    if (stage < kLastJumpChapter) return stage / 100 + 1;
    return chapter;
}

}  // namespace

void BuildStageDebug(GameManager& gm, Node& screen) {
    if (!gm.engine.debugControls) return;
    Node& row = screen.Add<Node>("stageDebug");
    row.localPosition = {0, kRowY, 0};
    gm.stageFlow.stageDebug = &row;
    float x = 70;
    // Each call hands out the current x and then moves it one button further, so the order of the
    // calls is the order on screen.
    const auto next = [&x] { return Vec3{std::exchange(x, x + kButton.size.x + 6), 0, 0}; };
    AddDebugButton(row, "stageClearBtn", "CLEAR", next(), kButton,
                   [&gm] { StageClearBtnClick(gm); });
    AddDebugButton(row, "stageFailBtn", "FAIL", next(), kButton, [&gm] { StageFailBtnClick(gm); });
    AddDebugButton(row, "x3Btn", "x3", next(), kButton, [&gm] { X3BtnClick(gm); });
    AddDebugButton(row, "energyBtn", "+1000", next(), kButton, [&gm] { EnergyBtnClick(gm); });
    AddDebugButton(row, "fieldBtn", "SLOT", next(), kButton, [&gm] { fieldBtnClick(gm); });
    InputField& input = row.Add<InputField>("stageInput");
    input.picture = "Sprite/gauge_back";
    input.localPosition = next();
    input.size = kButton.size;
    input.fontSize = 30;
    input.SetCharacterLimit(7);
    AddDebugButton(row, "stageMoveBtn", "GO", next(), kButton, [&gm] { stageMove(gm); });
}

void StageClearBtnClick(GameManager& gm) { gm.StageClear(); }

// Sets the fail flag and empties the path, so the stage watch's next check applies the loss.
void StageFailBtnClick(GameManager& gm) { gm.StageFail(); }

void X3BtnClick(GameManager& gm) {
    // Any speed other than 1 goes back to 1.
    gm.engine.clock.SetTimeScale(gm.engine.clock.TimeScale() == 1 ? 3 : 1);
}

void EnergyBtnClick(GameManager& gm) { gm.CashTextProc(kEnergyCash); }

void fieldBtnClick(GameManager& gm) {
    const std::vector<CatSlot*>& slots = gm.board.fieldSlots;
    const auto closed = std::find_if(slots.begin(), slots.end(),
                                     [](CatSlot* slot) { return !slot->IsOpen(); });
    if (closed != slots.end()) (*closed)->Open();
}

void stageMove(GameManager& gm) {
    Node* row = gm.stageFlow.stageDebug;
    auto* input = row ? dynamic_cast<InputField*>(row->Find("stageInput")) : nullptr;
    if (!input || input->Text().empty()) return;
    const std::string text = input->Text();
    int stage = 0;
    // The whole text must be a number: "12a" stops before the end and is refused, as is a value
    // too large for an int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stage);
    input->SetText("");
    if (error != std::errc() || end != text.data() + text.size() || stage < 1) return;
    gm.myInfo.stage = stage;
    // Set before ChangeMap, which picks the ground by chapter.
    gm.myInfo.chapter = JumpChapter(stage, gm.myInfo.chapter);
    gm.ChangeMap();
    // Renumbers the boxes first, because MarkCurrentStage lights the one whose number equals the
    // stage.
    gm.SetStageDesc();
    gm.SetText();
    MarkCurrentStage(gm);
}

}  // namespace ww
