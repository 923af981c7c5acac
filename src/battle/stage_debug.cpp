// Debug builds only: a row of buttons over the top of the board that clear or fail the stage
// at once, run the game three times as fast, pay cash, show a field slot, and jump to the
// stage typed in the box.
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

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
    if (stage < kLastJumpChapter) return stage / 100 + 1;
    return chapter;
}

}  // namespace

void GameManager::BuildStageDebug(Node& screen) {
    if (!engine.debugControls) return;
    Node& row = screen.Add<Node>("stageDebug");
    row.localPosition = {0, kRowY, 0};
    stageFlow.stageDebug = &row;
    float x = 70;
    const auto next = [&x] { return Vec3{std::exchange(x, x + kButton.size.x + 6), 0, 0}; };
    AddDebugButton(row, "stageClearBtn", "CLEAR", next(), kButton,
                   [this] { StageClearBtnClick(); });
    AddDebugButton(row, "stageFailBtn", "FAIL", next(), kButton, [this] { StageFailBtnClick(); });
    AddDebugButton(row, "x3Btn", "x3", next(), kButton, [this] { X3BtnClick(); });
    AddDebugButton(row, "energyBtn", "+1000", next(), kButton, [this] { EnergyBtnClick(); });
    AddDebugButton(row, "fieldBtn", "SLOT", next(), kButton, [this] { fieldBtnClick(); });
    InputField& input = row.Add<InputField>("stageInput");
    input.picture = "Sprite/gauge_back";
    input.localPosition = next();
    input.size = kButton.size;
    input.fontSize = 30;
    input.SetCharacterLimit(7);
    AddDebugButton(row, "stageMoveBtn", "GO", next(), kButton, [this] { stageMove(); });
}

void GameManager::StageClearBtnClick() { StageClear(); }

void GameManager::StageFailBtnClick() { StageFail(); }

void GameManager::X3BtnClick() {
    engine.clock.SetTimeScale(engine.clock.TimeScale() == 1 ? 3 : 1);
}

void GameManager::EnergyBtnClick() { CashTextProc(kEnergyCash); }

// Shows the first closed field slot of the map without counting it as opened.
void GameManager::fieldBtnClick() {
    const auto closed = std::find_if(board.fieldSlots.begin(), board.fieldSlots.end(),
                                     [](CatSlot* slot) { return !slot->IsOpen(); });
    if (closed != board.fieldSlots.end()) (*closed)->Open();
}

// Jumps to the typed stage (a whole number from 1 on); the running stage goes on as it was.
void GameManager::stageMove() {
    auto* input = stageFlow.stageDebug
                      ? dynamic_cast<InputField*>(stageFlow.stageDebug->Find("stageInput"))
                      : nullptr;
    if (!input || input->Text().empty()) return;
    const std::string text = input->Text();
    int stage = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stage);
    input->SetText("");
    if (error != std::errc() || end != text.data() + text.size() || stage < 1) return;
    myInfo.stage = stage;
    myInfo.chapter = JumpChapter(stage, myInfo.chapter);
    ChangeMap();
    SetStageDesc();
    SetText();
    MarkCurrentStage(*this);
}

}  // namespace ww
