// The stage loop: the first life's set-up, the banner, the wave or the boss, and the watch
// that clears or fails the stage once the path is empty; the failure with its gifts, the
// boss-fail mode and the two ways out of it.
#include <algorithm>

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

}  // namespace

Enemy* GameManager::PoolEnemy(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= battle.enemies.size()) return nullptr;
    return battle.enemies[static_cast<size_t>(index)].get();
}

void GameManager::LeaveAllEnemies() {
    for (const auto& enemy : battle.enemies)
        if (enemy->Active()) enemy->Leave();
}

// The stage loop: every stage in turn, from its banner to the next stage 3 s after its end.
// Each stage and each watch runs as a sequence of its own, started when it begins, so that it
// takes its turn after the sequences already running (the merges, say) as it always has.
Cor GameManager::StageLoop() {
    for (;;) {
        co_await engine.sequences.Spawn(StageStart(), this);
        co_await engine.sequences.Spawn(StageWatch(), this);
    }
}

// The stage's banner, then the boss or the wave.
Cor GameManager::StageStart() {
    stageFlow.stagePhase = StageState::StagePhase::Opening;
    co_await StageBanner();
    stageFlow.stagePhase = StageState::StagePhase::Sending;
    if (stageFlow.isBossStage) SendBoss();
    else co_await SendWave();
}

// Once the stage's enemies are all gone: cleared, or lost when one got through; the next
// stage 3 s later.
Cor GameManager::StageWatch() {
    stageFlow.stagePhase = StageState::StagePhase::Watching;
    do co_await WaitForSeconds(kWatchSeconds);
    while (!battle.aliveEnemies.empty());
    if (stageFlow.isFail) StageLost();
    else StageClear();
    stageFlow.stagePhase = StageState::StagePhase::Ending;
    co_await WaitForSeconds(kNextStageSeconds);
}

void GameManager::RestartStageLoop() {
    engine.sequences.Stop(stageFlow.stageRoutine);
    stageFlow.stageRoutine = engine.sequences.Start(StageLoop(), this);
}

// The set-up, a second's pause (held while the game is paused or a lesson is on), the banner
// and a second more; the path is emptied for the stage's own enemies.
Cor GameManager::StageBanner() {
    stageFlow.isFail = false;
    battle.aliveEnemies.clear();
    stageFlow.waveSent = 0;
    co_await FirstLifeSetUp();
    co_await WaitForSeconds(1);
    while (panels.Paused()) co_await NextFrame();
    while (tutorial.isTutorial) co_await NextFrame();
    BigTextProc(OtherText(kOtherStage) + std::to_string(myInfo.stage));
    MarkCurrentStage();
    stageFlow.isBossStage = myInfo.stage % 5 == 0;
    co_await WaitForSeconds(1);
    LeaveAllEnemies();
}

void GameManager::SendBoss() {
    Enemy* boss = PoolEnemy(kBossEntry);
    if (!boss) return;
    boss->maxHp = stageFlow.isHpBooster ? stageFlow.bossHp * 7 / 10 : stageFlow.bossHp;
    stageFlow.isHpBooster = false;
    battle.aliveEnemies.push_back(boss);
    boss->Appear();
}

// One enemy per half second of unstopped time; an entry still on the path (a small enemy of
// the poison boss, say) holds its turn until it has gone. A lost stage sends no more.
Cor GameManager::SendWave() {
    const int count =
        std::clamp(stageFlow.enemyCnt, 0, std::min<int>(kBossEntry, battle.enemies.size()));
    float timer = 0;
    while (!stageFlow.isFail && stageFlow.waveSent < count) {
        if (timer >= kSpawnSeconds) {
            timer -= kSpawnSeconds;
            Enemy* enemy = PoolEnemy(stageFlow.waveSent);
            if (!enemy->Active()) {
                enemy->maxHp = stageFlow.enemyHp;
                battle.aliveEnemies.push_back(enemy);
                enemy->Appear();
                ++stageFlow.waveSent;
            }
        }
        if (!panels.Paused()) timer += engine.clock.DeltaTime();
        co_await NextFrame();
    }
}

// The first run's stage-by-stage set-up: wave sizes, the tutorial's steps, cats joining the
// deck, elements unlocked and the one-time hints. Nothing of it runs after a rebirth.
Cor GameManager::FirstLifeSetUp() {
    if (myInfo.rebirthCnt != 0) co_return;
    const int stage = myInfo.stage;
    switch (stage) {
    case 1:
    case 2:
        stageFlow.enemyCnt = 8;
        TutorialStageSetUp();
        break;
    case 3:
        stageFlow.enemyCnt = 12;
        AddToDeck(4);
        co_await WaitForSeconds(0.2f);
        TutorialStageSetUp();
        break;
    case 4:
        stageFlow.enemyCnt = 15;
        AddToDeck(8);
        break;
    case 6: AddToDeck(12); break;
    case 7: ShowHintOnce(1, [this] { tutorial.tutorialPanel->SetInfo(1); }); break;
    case 21:
        stageFlow.enemyCnt = 20;
        ShowHintOnce(2, [this] { tutorial.tutorialPanel->SetInfo(0); });
        break;
    case 201: UnlockElement(5, 16); break;
    case 301: UnlockElement(6, 20); break;
    default: break;
    }
    const auto intro = std::find(kBossIntroStages.begin(), kBossIntroStages.end(), stage);
    if (intro != kBossIntroStages.end()) {
        const int boss = static_cast<int>(intro - kBossIntroStages.begin());
        ShowHintOnce(boss + 3, [this, boss] { tutorial.tutorialPanel->SetBoss(boss); });
    }
}

void GameManager::AddToDeck(int card) {
    if (std::find(myInfo.selectCats.begin(), myInfo.selectCats.end(), card) !=
        myInfo.selectCats.end())
        return;
    myInfo.selectCats.push_back(card);
    if (collection.newCatPanel)
        ShowAfterBoxes([this, card] { collection.newCatPanel->SetInfo(card); });
}

void GameManager::ShowHintOnce(int flag, const std::function<void()>& show) {
    if (flag < 0 || static_cast<size_t>(flag) >= myInfo.firstTutorial.size()) return;
    int& shown = myInfo.firstTutorial[static_cast<size_t>(flag)];
    if (shown != 0) return;
    shown = 1;
    if (tutorial.tutorialPanel) ShowAfterBoxes(show);
}

void GameManager::UnlockElement(int typeCnt, int card) {
    myInfo.unlockedTypeCnt = typeCnt;
    // The pop-up presents the new cat; the collection raises no badge for it.
    GiveCardCopies(card, 1);
    if (collection.newCatPanel)
        ShowAfterBoxes([this, card] { collection.newCatPanel->SetInfo(card); });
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

// What a lost stage costs: nothing in stages 1-4; later a gift to make up for it, and a lost
// boss sends the player back one stage until they choose to fight it again.
void GameManager::StageLost() {
    if (myInfo.stage < 5) return;
    const bool boss = myInfo.stage % 5 == 0;
    bool gift = true;
    if (myInfo.isFailStage == 0) myInfo.isFailStage = 1;
    else gift = engine.random.Range(0, 9) < kGiftChanceOutOf10;
    if (gift && bonus.adGiftPanel) {
        const int kind = boss ? ADGiftPanel::kBossRetryGift : ADGiftPanel::kStageFailGift;
        ShowAfterBoxes([this, kind] { bonus.adGiftPanel->Open(kind); });
    }
    if (boss) {
        myInfo.bossFail = 1;
        ShowBossFail(true);
        --myInfo.stage;
    }
}

void GameManager::BossFightBtnClick() {
    PlayEffect("Button");
    // Before the path empties, so that no watch sees it.
    engine.sequences.Stop(stageFlow.stageRoutine);
    ShowBossFail(false);
    LeaveAllEnemies();
    ++myInfo.stage;
    myInfo.bossFail = 0;
    RestartStageLoop();
}

void GameManager::BossRetry() {
    ++myInfo.stage;
    stageFlow.isHpBooster = true;
    myInfo.bossFail = 0;
    ShowBossFail(false);
    RestartStageLoop();
}

// Boss-fail mode on screen: the fight button over the boss box, its light pulsing behind.
void GameManager::ShowBossFail(bool shown) {
    stageFlow.bossFightBtn->SetShown(shown);
    stageFlow.bosslightImage->SetShown(shown);
    stageFlow.stageDescs[4].text->SetShown(!shown);
    if (shown) FadeInOutAnimation(*stageFlow.bosslightImage);
    else engine.animations.KillAll(*stageFlow.bosslightImage);
}

Cor GameManager::WaitFrameCor() {
    co_await WaitForEndOfFrame();
    RestartStageLoop();
}

}  // namespace ww
