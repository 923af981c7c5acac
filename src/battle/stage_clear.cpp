// A cleared stage: the reward gauge with its stars and boss boxes, the boss's payment, the
// growth of hit points, field slots opened, the review request and the last stage; then the
// next group of five stages once the boss box is closed.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/battle_steps.h"
#include "battle/chapter_panel.h"
#include "battle/effects.h"
#include "bonus/rebirth_panel.h"
#include "core/game_manager.h"
#include "core/record_bounds.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "ui/audio_manager.h"
#include "ui/review_panel.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr float kGaugeSeconds = 1;
constexpr int kBossBox = 4;
constexpr int kLastBossBox = 5;
constexpr int kMostStars = 800;
// Stages after which the next closing of the chapter panel asks for a review.
constexpr int kReviewStage = 200;
constexpr std::array<int, 2> kEarlyReviewStages{50, 100};

int GroupPlace(int stage) { return (stage % 5 + 5) % 5; }

constexpr int kElementCount = 7;  // none and the six elements
// Where the clear's sparkles burst: over the field, in world units.
constexpr std::array<Vec3, 4> kClearEffects{Vec3{-3.4f, 4.3f, 0}, Vec3{3.4f, 4.3f, 0},
                                            Vec3{-3.4f, 1.1f, 0}, Vec3{3.4f, 1.1f, 0}};

// Hit points after a clear: the ratio's truncated product, but at least one more than
// before. Hit points grow with every clear; without the floor a gentle ratio such as
// 101/100 would leave 20 hit points at 20 for ever.
BigInteger Grown(const BigInteger& hp, int up, int down) {
    BigInteger grown = hp * up / down;
    if (grown <= hp) grown = hp + BigInteger(1);
    return grown;
}

// The clear's steps, in the order they come.
void AskForReview(GameManager& gm, int stage);
Tween& FillRewardGauge(GameManager& gm, float amount);
void MoveRewardGauge(GameManager& gm, int cleared);
void GiveBossBox(GameManager& gm);
void BossDie(GameManager& gm);
void NextChapterProc(GameManager& gm);
int DrawElement(const MyInfo& myInfo, Random& random);
void NewGroupShown(GameManager& gm);

}  // namespace

void GameManager::StageClear() {
    const int cleared = myInfo.stage;
    PlayEffect("StageClear");
    myInfo.isFailStage = 0;
    LeaveAllEnemies();
    MoveRewardGauge(*this, cleared);
    if (stageFlow.isBossStage) BossDie(*this);
    if (!(GroupPlace(cleared) == 4 && myInfo.bossFail == 1))
        myInfo.stage = RaisedTo(cleared, 1, kMostStage);
    for (const Vec3& at : kClearEffects) ShowEffectAt("clearEffect", at);
    // In boss-fail mode the stage before the boss repeats without making later ones harder.
    if (myInfo.bossFail != 1) {
        stageFlow.enemyHp =
            Grown(stageFlow.enemyHp, stageFlow.hpIncrease[0], stageFlow.hpIncrease[1]);
        stageFlow.bossHp =
            Grown(stageFlow.bossHp, stageFlow.hpIncrease[2], stageFlow.hpIncrease[3]);
    }
    myInfo.enemyHpstr = stageFlow.enemyHp.ToString();
    myInfo.bossHpstr = stageFlow.bossHp.ToString();
    const int stage = myInfo.stage;
    if (stage <= 50 && (stage < 6 || stageFlow.isBossStage)) FieldSlotOpen();
    AskForReview(*this, stage);
    if (stage == stageFlow.lastStage && bonus.rebirthPanel) bonus.rebirthPanel->Show();
    Save(myInfo, saving.path / kSaveFileName);
    const TextManager* texts = TextManager::Instance;
    BigTextProc(texts ? texts->GetOther(kOtherStageClear) : std::string());
}

namespace {

// The request waits for the chapter panel's next closing; from stage 200 on it is made once.
void AskForReview(GameManager& gm, int stage) {
    Engine& engine = gm.engine;
    if (engine.settings.GetInt("review", 0) != 0 || !gm.home.chapterPanel) return;
    const bool early = std::find(kEarlyReviewStages.begin(), kEarlyReviewStages.end(), stage) !=
                       kEarlyReviewStages.end();
    if (stage != kReviewStage && !early) return;
    gm.home.chapterPanel->action = [&gm] {
        if (gm.home.reviewPanel) gm.home.reviewPanel->Show();
    };
    if (stage == kReviewStage) {
        engine.settings.SetInt("review", 1);
        engine.settings.Flush();
    }
}

Tween& FillRewardGauge(GameManager& gm, float amount) {
    return gm.engine.animations.Float(
        *gm.stageFlow.chapterRewardImage,
        [&gm] { return gm.stageFlow.chapterRewardImage->FillAmount(); },
        [&gm](float fill) { gm.stageFlow.chapterRewardImage->SetFillAmount(fill); }, amount,
        kGaugeSeconds);
}

// The gauge moves by the place of the cleared stage in its group; the third and fifth pay.
void MoveRewardGauge(GameManager& gm, int cleared) {
    StageState& stageFlow = gm.stageFlow;
    switch (GroupPlace(cleared)) {
    case 1:
    case 2:
        FillRewardGauge(gm, GroupPlace(cleared) == 1 ? 0.33f : 0.66f);
        stageFlow.rewardText->text = stageFlow.stageDescs[2].text->text;
        break;
    case 3:
        stageFlow.rewardText->text = stageFlow.stageDescs[4].text->text;
        FillRewardGauge(gm, 1).OnComplete([&gm] {
            gm.StarProc(static_cast<int>(
                std::min<std::int64_t>(100 + 20 * std::int64_t{gm.myInfo.stage / 5}, kMostStars)));
            FillRewardGauge(gm, 0).OnComplete(
                [&gm] { SetRewardLook(gm.stageFlow, gm.CheckLastStage() ? 2 : 1); });
        });
        break;
    case 4:
        FillRewardGauge(gm, 0.5f);
        stageFlow.rewardText->text = stageFlow.stageDescs[4].text->text;
        break;
    default:
        stageFlow.rewardText->text = stageFlow.stageDescs[2].text->text;
        FillRewardGauge(gm, 1).OnComplete([&gm] {
            GiveBossBox(gm);
            FillRewardGauge(gm, 0).OnComplete([&gm] { SetRewardLook(gm.stageFlow, 0); });
        });
        break;
    }
}

// The boss box, or the chapter's last-boss box; the box's closing prepares the next group.
// The final boss gives none: the rebirth follows instead.
void GiveBossBox(GameManager& gm) {
    if (gm.myInfo.stage == gm.stageFlow.lastStage || !gm.shop.boxOpenPanel) return;
    const bool chapterEnd = gm.CheckLastStage();
    ++*BoxOpenPanel::Counter(gm.myInfo, chapterEnd ? kLastBossBox : kBossBox);
    gm.shop.boxOpenPanel->SetBoxID(chapterEnd ? kLastBossBox : kBossBox);
    gm.shop.boxOpenPanel->closeAction = [&gm, chapterEnd] {
        if (chapterEnd) NextChapterProc(gm);
        else gm.NextStageSet();
    };
    // The box waits in the record even if the game ends before it is opened.
    gm.SaveMyInfo();
}

void BossDie(GameManager& gm) {
    MyInfo& myInfo = gm.myInfo;
    myInfo.makeCash = RaisedTo(myInfo.makeCash, kMakeCashPerBoss, kMostMakeCash);
    myInfo.dropCash = RaisedTo(myInfo.dropCash, 1, kMostDropCash);
    myInfo.bossDropCash = RaisedTo(myInfo.bossDropCash, kBossDropCashPerBoss, kMostBossDropCash);
    myInfo.bossHpstr = gm.stageFlow.bossHp.ToString();
    gm.CashTextProc(
        RaisedTo(myInfo.bossDropCash, gm.bonus.cashBoost ? myInfo.bossDropCash : 0, INT_MAX));
    gm.SetText();
    gm.stageFlow.rewardText->text = gm.stageFlow.stageDescs[2].text->text;
}

}  // namespace

// Elements of the next five stages: fixed openings for the first groups with elements, then
// up to three random ones among the elements unlocked so far.
void GameManager::NextStageSet() {
    Random& random = engine.random;
    const int a = random.Range(0, 4), b = random.Range(0, 4), c = random.Range(0, 4);
    const auto draw = [this, &random] { return DrawElement(myInfo, random); };
    std::vector<int>& descs = myInfo.stageDescs;
    descs.assign(5, 0);
    const int stage = myInfo.stage;
    const auto opening = [&](int bossElement) {
        descs[0] = draw();
        descs[2] = draw();
        descs[4] = bossElement;
    };
    if (stage <= 20) {
        // no element yet
    } else if (stage == 21) {
        descs[0] = 1;
        descs[2] = draw();
        descs[4] = 1;
    } else if (stage == 26) {
        opening(2);
    } else if (stage == 31) {
        opening(3);
    } else if (stage == 36) {
        opening(4);
    } else if (stage == 301) {
        opening(5);
    } else if (stage == 401) {
        opening(6);
    } else {
        for (const int place : {a, b, c}) descs[static_cast<size_t>(place)] = draw();
    }
    NewGroupShown(*this);
}

namespace {

void NextChapterProc(GameManager& gm) {
    if (gm.home.chapterPanel) gm.home.chapterPanel->OpenNextChapter();
    Random& random = gm.engine.random;
    const auto draw = [&gm, &random] { return DrawElement(gm.myInfo, random); };
    std::vector<int>& descs = gm.myInfo.stageDescs;
    descs.assign(5, 0);
    for (size_t i = 0; i < 4; ++i) descs[i] = draw();
    const int stage = gm.myInfo.stage;
    descs[4] = stage == 301 ? 5 : stage == 401 ? 6 : draw();
    NewGroupShown(gm);
}

int DrawElement(const MyInfo& myInfo, Random& random) {
    return random.Range(0, std::clamp(myInfo.unlockedTypeCnt, 1, kElementCount) - 1);
}

void NewGroupShown(GameManager& gm) {
    gm.SetStageDesc();
    MarkCurrentStage(gm);
    gm.stageFlow.rewardText->text = gm.stageFlow.stageDescs[2].text->text;
}

}  // namespace

}  // namespace ww
