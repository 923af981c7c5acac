// The stage flow's part of the main screen: the five stage boxes above the summon button, the
// reward gauge beside it, the boss-fight button with its light, the failure flash; the steps
// that redraw them, and the chapter's map and the background behind the board.
#include <algorithm>

#include "battle/battle_steps.h"
#include "battle/cat.h"
#include "battle/stage_balance.h"
#include "battle/stage_screen.h"
#include "board/cat_slot.h"
#include "board/map.h"
#include "board/map_layout.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/mirrored_edges.h"
#include "platform/sprite.h"
#include "shop/backgrounds.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

constexpr std::array<const char*, 7> kElementNames{"none", "fire",     "poison", "ice",
                                                   "wind", "electric", "dark"};
// Over the summon button, inside the bottom bar; the boss box stands a little larger.
constexpr Vec3 kStageRowPx{540, 316, 0};
constexpr float kBoxStepPx = 98;
constexpr float kBoxPx = 84;
constexpr float kBossBoxPx = 100;
// The gauge to the right of the summon button, its reward's picture at its end.
constexpr Vec3 kGaugePx{880, 196, 0};
constexpr Vec2 kGaugeSizePx{230, 40};
constexpr float kRewardIconPx = 96;

size_t ElementIndex(int element) { return static_cast<size_t>(std::clamp(element, 0, 6)); }

}  // namespace

void BuildStageScreen(GameManager& gm, Node& screen) {
    StageState& stageFlow = gm.stageFlow;
    const StageBalance balance = LoadStageBalance(gm.engine.resources, stageFlow.balanceProblem);
    stageFlow.enemyCnt = balance.enemyCnt;
    stageFlow.hpIncrease = balance.hpIncrease;
    stageFlow.chapterFirstStages = balance.chapterFirstStages;
    stageFlow.lastStage = balance.lastStage + 1;
    for (size_t i = 0; i < kElementNames.size(); ++i) {
        stageFlow.stageDescSprites[i] = std::string("Sprite/stage_") + kElementNames[i];
        stageFlow.bossStageDescSprites[i] = std::string("Sprite/stage_boss_") + kElementNames[i];
    }
    stageFlow.rewardSprites = {"Sprite/gauge_back", "Sprite/gauge_back", "Sprite/gauge_back"};
    stageFlow.rewardFillSprites = {"Sprite/reward_fill_star", "Sprite/reward_fill_boss",
                                   "Sprite/reward_fill_chapter"};
    stageFlow.rewardIconSprites = {"Sprite/star", "Sprite/box_boss", "Sprite/box_legend"};

    Node& row = screen.Add<Node>("stageDescRow");
    row.localPosition = kStageRowPx;
    // The light pulses behind the boss box while a lost boss waits for the player.
    stageFlow.bosslightImage = &row.Add<Image>("bosslightImage");
    stageFlow.bosslightImage->picture = "Sprite/light_rays";
    stageFlow.bosslightImage->localPosition = {2 * kBoxStepPx, 0, 0};
    stageFlow.bosslightImage->size = {220, 220};
    stageFlow.bosslightImage->SetShown(false);
    for (int i = 0; i < 5; ++i) {
        const float side = i == 4 ? kBossBoxPx : kBoxPx;
        Image& box = row.Add<Image>("stageDesc" + std::to_string(i));
        box.localPosition = {(static_cast<float>(i) - 2) * kBoxStepPx, i == 4 ? 6.0f : 0, 0};
        box.size = {side, side};
        Label& number = box.Add<Label>("text");
        number.localPosition = {0, -side * (i == 4 ? 0.3f : 0.32f), 0};
        number.size = {side, 40};
        number.fontSize = 26;
        number.bold = true;
        stageFlow.stageDescs[static_cast<size_t>(i)] = StageDesc{&box, &number, 0, 0};
    }
    stageFlow.bossFightBtn = &row.Add<Button>("bossFightBtn");
    stageFlow.bossFightBtn->picture = "Sprite/boss_fight";
    stageFlow.bossFightBtn->localPosition = stageFlow.stageDescs[4].image->localPosition;
    stageFlow.bossFightBtn->size = {kBossBoxPx, kBossBoxPx};
    stageFlow.bossFightBtn->onClick = [&gm] { BossFightBtnClick(gm); };
    stageFlow.bossFightBtn->SetShown(false);

    stageFlow.rewardBackImage = &screen.Add<Image>("rewardBackImage");
    stageFlow.rewardBackImage->localPosition = kGaugePx;
    stageFlow.rewardBackImage->size = kGaugeSizePx;
    stageFlow.chapterRewardImage = &stageFlow.rewardBackImage->Add<Image>("chapterRewardImage");
    stageFlow.chapterRewardImage->size = kGaugeSizePx;
    stageFlow.chapterRewardImage->fillMethod = FillMethod::Horizontal;
    stageFlow.chapterRewardImage->fillOrigin = FillOrigin::Left;
    stageFlow.chapterRewardImage->SetFillAmount(0);
    stageFlow.rewardIconImage = &stageFlow.rewardBackImage->Add<Image>("rewardIconImage");
    stageFlow.rewardIconImage->localPosition = {kGaugeSizePx.x / 2 + 8, 4, 0};
    stageFlow.rewardIconImage->size = {kRewardIconPx, kRewardIconPx};
    stageFlow.rewardText = &stageFlow.rewardIconImage->Add<Label>("rewardText");
    stageFlow.rewardText->localPosition = {0, -kRewardIconPx / 2 - 4, 0};
    stageFlow.rewardText->size = {120, 50};
    stageFlow.rewardText->fontSize = 32;
    stageFlow.rewardText->bold = true;
    SetRewardLook(stageFlow, 0);

    // Over the board and the bars, under the panels; it never catches a touch.
    stageFlow.stageFailImage = &screen.Add<Image>("stageFailImage");
    stageFlow.stageFailImage->picture = "Sprite/stage_fail";
    stageFlow.stageFailImage->localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    stageFlow.stageFailImage->size = kCanvasSize;
    stageFlow.stageFailImage->SetShown(false);
}

void StageScreenStartUp(GameManager& gm) {
    gm.SetBG();
    gm.SetStageDesc();
    ShowBossFail(gm, gm.myInfo.bossFail == 1);
    MarkCurrentStage(gm);
}

void SetRewardGauge(GameManager& gm) {
    StageState& stageFlow = gm.stageFlow;
    const int place = (gm.myInfo.stage % 5 + 5) % 5;
    const bool towardsBox = place == 4 || place == 0;
    SetRewardLook(stageFlow, towardsBox ? (gm.CheckLastStage() ? 2 : 1) : 0);
    constexpr std::array<float, 5> kFill{0.5f, 0, 0.33f, 0.66f, 0};
    stageFlow.chapterRewardImage->SetFillAmount(kFill[static_cast<size_t>(place)]);
    stageFlow.rewardText->text = stageFlow.stageDescs[towardsBox ? 4 : 2].text->text;
}

void SetRewardLook(StageState& stage, int look) {
    const size_t index = static_cast<size_t>(std::clamp(look, 0, 2));
    stage.rewardBackImage->picture = stage.rewardSprites[index];
    stage.chapterRewardImage->picture = stage.rewardFillSprites[index];
    stage.rewardIconImage->picture = stage.rewardIconSprites[index];
}

void GameManager::SetStageDesc() {
    const int first = (myInfo.stage - 1) / 5 * 5;
    for (size_t i = 0; i < stageFlow.stageDescs.size(); ++i) {
        StageDesc& desc = stageFlow.stageDescs[i];
        desc.stage = first + static_cast<int>(i) + 1;
        desc.text->text = std::to_string(desc.stage);
        desc.id = i < myInfo.stageDescs.size() ? myInfo.stageDescs[i] : 0;
        const auto& pictures = i == 4 ? stageFlow.bossStageDescSprites : stageFlow.stageDescSprites;
        desc.image->picture = pictures[ElementIndex(desc.id)];
    }
}

// The box of the stage being played is lit and gives the stage its element; the others are
// greyed. With no box of that number the element stays as it was.
void MarkCurrentStage(GameManager& gm) {
    for (StageDesc& desc : gm.stageFlow.stageDescs) {
        const bool current = desc.stage == gm.myInfo.stage;
        if (current) gm.battle.enemyType = desc.id;
        desc.text->color = current ? Color::White() : gm.board.greyColor;
        desc.image->color = current ? Color::White() : gm.board.greyColor;
    }
}

bool GameManager::CheckLastStage() const {
    return std::find(stageFlow.chapterFirstStages.begin(), stageFlow.chapterFirstStages.end(),
                     stageFlow.stageDescs[4].stage) != stageFlow.chapterFirstStages.end();
}

// The chapter's map, with the record's slots opened and every cat back on the slot of the
// same id. A cat whose slot the map lacks leaves the board but keeps its slot record.
void GameManager::ChangeMap() {
    LoadMap();
    SetFieldSlot();
    SetMakeSlot();
    SetBG();
    const std::vector<Cat*> cats = board.makeCats;
    for (Cat* cat : cats) {
        const auto slot = std::find_if(board.allSlots.begin(), board.allSlots.end(),
                                       [cat](CatSlot* s) { return s->id == cat->slotID; });
        if (slot != board.allSlots.end()) {
            CatSetSlot(cat, *slot, false);
            continue;
        }
        board.makeCats.erase(std::find(board.makeCats.begin(), board.makeCats.end(), cat));
        board.objectPoolManager->Despawn(cat);
    }
    if (!IsMakeSlotEmpty()) ShowRecycleBin(true);
}

// Background 0 is the chapter's own ground; the others are bought pictures.
void GameManager::SetBG() {
    if (!board.map) return;
    auto* ground = dynamic_cast<Sprite*>(board.map->Find("ground"));
    if (!ground) return;
    const int bg = BackgroundInUse(engine.settings);
    std::string unused;
    SetMirroredPicture(*ground, bg == 0 ? LoadMapLayout(engine.resources, myInfo.chapter, unused).ground
                                        : BackgroundSprite(bg));
}

}  // namespace ww
