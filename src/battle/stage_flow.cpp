// The stage loop: the first life's set-up, the banner, the wave or the boss, and the watch
// that clears or fails the stage once the path is empty; the failure with its gifts, the
// boss-fail mode and the two ways out of it.
#include <algorithm>

#include "battle/battle_steps.h"
#include "battle/enemy.h"
#include "bonus/ad_gift_panel.h"
#include "collection/new_cat_panel.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/audio_manager.h"
#include "ui/text_manager.h"
#include "ui/tutorial_panel.h"

namespace ww {

namespace {

constexpr int kBossEntry = 20;  // the boss's entry in the enemy pool; 0-19 are ordinary
constexpr float kSpawnSeconds = 0.5f;
constexpr float kWatchSeconds = 0.2f;
constexpr float kNextStageSeconds = 3;
// A gift after a repeated failure comes 4 times in 10.
constexpr int kGiftChanceOutOf10 = 4;

// The boss introductions: the stage each is shown at, in hint order.
constexpr std::array<int, 6> kBossIntroStages{25, 30, 35, 40, 205, 305};

std::string OtherText(int index) {
    const TextManager* texts = TextManager::Instance;
    return texts ? texts->GetOther(index) : std::string();
}

// The loop's steps, in the order they come.
Cor StageStart(GameManager& gm);
Cor StageWatch(GameManager& gm);
Cor StageBanner(GameManager& gm);
void SendBoss(GameManager& gm);
Cor SendWave(GameManager& gm);
Cor FirstLifeSetUp(GameManager& gm);
void AddToDeck(GameManager& gm, int card);
void ShowHintOnce(GameManager& gm, int flag, const std::function<void()>& show);
void UnlockElement(GameManager& gm, int typeCnt, int card);
void StageLost(GameManager& gm);

Enemy* PoolEnemy(const BattleState& battle, int index) {
    if (index < 0 || static_cast<size_t>(index) >= battle.enemies.size()) return nullptr;
    return battle.enemies[static_cast<size_t>(index)].get();
}

// The stage loop: every stage in turn, from its banner to the next stage 3 s after its end.
// Each stage and each watch runs as a sequence of its own, started when it begins, so that it
// takes its turn after the sequences already running (the merges, say) as it always has.
Cor StageLoop(GameManager& gm) {
    for (;;) {
        co_await gm.engine.sequences.Spawn(StageStart(gm), &gm);
        co_await gm.engine.sequences.Spawn(StageWatch(gm), &gm);
    }
}

// The stage's banner, then the boss or the wave.
Cor StageStart(GameManager& gm) {
    gm.stageFlow.stagePhase = StageState::StagePhase::Opening;
    co_await StageBanner(gm);
    gm.stageFlow.stagePhase = StageState::StagePhase::Sending;
    if (gm.stageFlow.isBossStage) SendBoss(gm);
    else co_await SendWave(gm);
}

// Once the stage's enemies are all gone: cleared, or lost when one got through; the next
// stage 3 s later.
Cor StageWatch(GameManager& gm) {
    gm.stageFlow.stagePhase = StageState::StagePhase::Watching;
    do co_await WaitForSeconds(kWatchSeconds);
    while (!gm.battle.aliveEnemies.empty());
    if (gm.stageFlow.isFail) StageLost(gm);
    else gm.StageClear();
    gm.stageFlow.stagePhase = StageState::StagePhase::Ending;
    co_await WaitForSeconds(kNextStageSeconds);
}

// The set-up, a second's pause (held while the game is paused or a lesson is on), the banner
// and a second more; the path is emptied for the stage's own enemies.
Cor StageBanner(GameManager& gm) {
    gm.stageFlow.isFail = false;
    gm.battle.aliveEnemies.clear();
    gm.stageFlow.waveSent = 0;
    co_await FirstLifeSetUp(gm);
    co_await WaitForSeconds(1);
    while (gm.panels.Paused()) co_await NextFrame();
    while (gm.tutorial.isTutorial) co_await NextFrame();
    gm.BigTextProc(OtherText(kOtherStage) + std::to_string(gm.myInfo.stage));
    MarkCurrentStage(gm);
    gm.stageFlow.isBossStage = gm.myInfo.stage % 5 == 0;
    co_await WaitForSeconds(1);
    gm.LeaveAllEnemies();
}

void SendBoss(GameManager& gm) {
    Enemy* boss = PoolEnemy(gm.battle, kBossEntry);
    if (!boss) return;
    boss->maxHp = gm.stageFlow.isHpBooster ? gm.stageFlow.bossHp * 7 / 10 : gm.stageFlow.bossHp;
    gm.stageFlow.isHpBooster = false;
    gm.battle.aliveEnemies.push_back(boss);
    boss->Appear();
}

// One enemy per half second of unstopped time; an entry still on the path (a small enemy of
// the poison boss, say) holds its turn until it has gone. A lost stage sends no more.
Cor SendWave(GameManager& gm) {
    const int count =
        std::clamp(gm.stageFlow.enemyCnt, 0, std::min<int>(kBossEntry, gm.battle.enemies.size()));
    float timer = 0;
    while (!gm.stageFlow.isFail && gm.stageFlow.waveSent < count) {
        if (timer >= kSpawnSeconds) {
            timer -= kSpawnSeconds;
            Enemy* enemy = PoolEnemy(gm.battle, gm.stageFlow.waveSent);
            if (!enemy->Active()) {
                enemy->maxHp = gm.stageFlow.enemyHp;
                gm.battle.aliveEnemies.push_back(enemy);
                enemy->Appear();
                ++gm.stageFlow.waveSent;
            }
        }
        if (!gm.panels.Paused()) timer += gm.engine.clock.DeltaTime();
        co_await NextFrame();
    }
}

// The first run's stage-by-stage set-up: wave sizes, the tutorial's steps, cats joining the
// deck, elements unlocked and the one-time hints. Nothing of it runs after a rebirth.
Cor FirstLifeSetUp(GameManager& gm) {
    if (gm.myInfo.rebirthCnt != 0) co_return;
    const int stage = gm.myInfo.stage;
    switch (stage) {
    case 1:
    case 2:
        gm.stageFlow.enemyCnt = 8;
        gm.TutorialStageSetUp();
        break;
    case 3:
        gm.stageFlow.enemyCnt = 12;
        AddToDeck(gm, 4);
        co_await WaitForSeconds(0.2f);
        gm.TutorialStageSetUp();
        break;
    case 4:
        gm.stageFlow.enemyCnt = 15;
        AddToDeck(gm, 8);
        break;
    case 6: AddToDeck(gm, 12); break;
    case 7: ShowHintOnce(gm, 1, [&gm] { gm.tutorial.tutorialPanel->SetInfo(1); }); break;
    case 21:
        gm.stageFlow.enemyCnt = 20;
        ShowHintOnce(gm, 2, [&gm] { gm.tutorial.tutorialPanel->SetInfo(0); });
        break;
    case 201: UnlockElement(gm, 5, 16); break;
    case 301: UnlockElement(gm, 6, 20); break;
    default: break;
    }
    const auto intro = std::find(kBossIntroStages.begin(), kBossIntroStages.end(), stage);
    if (intro != kBossIntroStages.end()) {
        const int boss = static_cast<int>(intro - kBossIntroStages.begin());
        ShowHintOnce(gm, boss + 3, [&gm, boss] { gm.tutorial.tutorialPanel->SetBoss(boss); });
    }
}

void AddToDeck(GameManager& gm, int card) {
    if (std::find(gm.myInfo.selectCats.begin(), gm.myInfo.selectCats.end(), card) !=
        gm.myInfo.selectCats.end())
        return;
    gm.myInfo.selectCats.push_back(card);
    if (gm.collection.newCatPanel)
        gm.ShowAfterBoxes([&gm, card] { gm.collection.newCatPanel->SetInfo(card); });
}

void ShowHintOnce(GameManager& gm, int flag, const std::function<void()>& show) {
    if (flag < 0 || static_cast<size_t>(flag) >= gm.myInfo.firstTutorial.size()) return;
    int& shown = gm.myInfo.firstTutorial[static_cast<size_t>(flag)];
    if (shown != 0) return;
    shown = 1;
    if (gm.tutorial.tutorialPanel) gm.ShowAfterBoxes(show);
}

void UnlockElement(GameManager& gm, int typeCnt, int card) {
    gm.myInfo.unlockedTypeCnt = typeCnt;
    // The pop-up presents the new cat; the collection raises no badge for it.
    gm.GiveCardCopies(card, 1);
    if (gm.collection.newCatPanel)
        gm.ShowAfterBoxes([&gm, card] { gm.collection.newCatPanel->SetInfo(card); });
}

// What a lost stage costs: nothing in stages 1-4; later a gift to make up for it, and a lost
// boss sends the player back one stage until they choose to fight it again.
void StageLost(GameManager& gm) {
    MyInfo& myInfo = gm.myInfo;
    if (myInfo.stage < 5) return;
    const bool boss = myInfo.stage % 5 == 0;
    bool gift = true;
    if (myInfo.isFailStage == 0) myInfo.isFailStage = 1;
    else gift = gm.engine.random.Range(0, 9) < kGiftChanceOutOf10;
    if (gift && gm.bonus.adGiftPanel) {
        const int kind = boss ? ADGiftPanel::kBossRetryGift : ADGiftPanel::kStageFailGift;
        gm.ShowAfterBoxes([&gm, kind] { gm.bonus.adGiftPanel->Open(kind); });
    }
    if (boss) {
        myInfo.bossFail = 1;
        ShowBossFail(gm, true);
        --myInfo.stage;
    }
}

}  // namespace

void GameManager::LeaveAllEnemies() {
    for (const auto& enemy : battle.enemies)
        if (enemy->Active()) enemy->Leave();
}

void GameManager::RestartStageLoop() {
    engine.sequences.Stop(stageFlow.stageRoutine);
    stageFlow.stageRoutine = engine.sequences.Start(StageLoop(*this), this);
}

void GameManager::StageFail() {
    stageFlow.isFail = true;
    PlayEffect("StageFail");
    engine.scene.camera.Shake(0.5f, 0.3f);
    // A flash still fading from an earlier failure starts again from the top.
    engine.animations.KillAll(*stageFlow.stageFailImage);
    stageFlow.stageFailImage->color = Color::White();
    stageFlow.stageFailImage->SetShown(true);
    engine.animations.Fade(*stageFlow.stageFailImage, 0, 1).OnComplete([this] {
        stageFlow.stageFailImage->color = Color::White();
        stageFlow.stageFailImage->SetShown(false);
    });
    LeaveAllEnemies();
    battle.aliveEnemies.clear();
}

void BossFightBtnClick(GameManager& gm) {
    PlayEffect("Button");
    // Before the path empties, so that no watch sees it.
    gm.engine.sequences.Stop(gm.stageFlow.stageRoutine);
    ShowBossFail(gm, false);
    gm.LeaveAllEnemies();
    ++gm.myInfo.stage;
    gm.myInfo.bossFail = 0;
    gm.RestartStageLoop();
}

void GameManager::BossRetry() {
    ++myInfo.stage;
    stageFlow.isHpBooster = true;
    myInfo.bossFail = 0;
    ShowBossFail(*this, false);
    RestartStageLoop();
}

// Boss-fail mode on screen: the fight button over the boss box, its light pulsing behind.
void ShowBossFail(GameManager& gm, bool shown) {
    StageState& stage = gm.stageFlow;
    stage.bossFightBtn->SetShown(shown);
    stage.bosslightImage->SetShown(shown);
    stage.stageDescs[4].text->SetShown(!shown);
    if (shown) gm.FadeInOutAnimation(*stage.bosslightImage);
    else gm.engine.animations.KillAll(*stage.bosslightImage);
}

Cor GameManager::WaitFrameCor() {
    co_await WaitForEndOfFrame();
    RestartStageLoop();
}

}  // namespace ww
