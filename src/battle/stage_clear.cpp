// A cleared stage: the reward gauge with its stars and boss boxes, the boss's payment, the
// growth of hit points, field slots opened, the review request and the last stage; then the
// next group of five stages once the boss box is closed.
#include <algorithm>
#include <climits>
#include <cstdint>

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

}  // namespace

void GameManager::StageClear() {
    const int cleared = myInfo.stage;
    PlayEffect("StageClear");
    myInfo.isFailStage = 0;
    LeaveAllEnemies();
    MoveRewardGauge(cleared);
    if (stageFlow.isBossStage) BossDie();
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
    AskForReview(stage);
    if (stage == stageFlow.lastStage && bonus.rebirthPanel) bonus.rebirthPanel->Show();
    Save(myInfo, saving.path / kSaveFileName);
    const TextManager* texts = TextManager::Instance;
    BigTextProc(texts ? texts->GetOther(kOtherStageClear) : std::string());
}

// The request waits for the chapter panel's next closing; from stage 200 on it is made once.
void GameManager::AskForReview(int stage) {
    if (engine.settings.GetInt("review", 0) != 0 || !chapterPanel) return;
    const bool early = std::find(kEarlyReviewStages.begin(), kEarlyReviewStages.end(), stage) !=
                       kEarlyReviewStages.end();
    if (stage != kReviewStage && !early) return;
    chapterPanel->action = [this] {
        if (reviewPanel) reviewPanel->Show();
    };
    if (stage == kReviewStage) {
        engine.settings.SetInt("review", 1);
        engine.settings.Flush();
    }
}

Tween& GameManager::FillRewardGauge(float amount) {
    return engine.animations.Float(
        *stageFlow.chapterRewardImage,
        [this] { return stageFlow.chapterRewardImage->FillAmount(); },
        [this](float fill) { stageFlow.chapterRewardImage->SetFillAmount(fill); }, amount,
        kGaugeSeconds);
}

// The gauge moves by the place of the cleared stage in its group; the third and fifth pay.
void GameManager::MoveRewardGauge(int cleared) {
    switch (GroupPlace(cleared)) {
    case 1:
    case 2:
        FillRewardGauge(GroupPlace(cleared) == 1 ? 0.33f : 0.66f);
        stageFlow.rewardText->text = stageFlow.stageDescs[2].text->text;
        break;
    case 3:
        stageFlow.rewardText->text = stageFlow.stageDescs[4].text->text;
        FillRewardGauge(1).OnComplete([this] {
            StarProc(static_cast<int>(
                std::min<std::int64_t>(100 + 20 * std::int64_t{myInfo.stage / 5}, kMostStars)));
            FillRewardGauge(0).OnComplete([this] { SetRewardLook(CheckLastStage() ? 2 : 1); });
        });
        break;
    case 4:
        FillRewardGauge(0.5f);
        stageFlow.rewardText->text = stageFlow.stageDescs[4].text->text;
        break;
    default:
        stageFlow.rewardText->text = stageFlow.stageDescs[2].text->text;
        FillRewardGauge(1).OnComplete([this] {
            GiveBossBox();
            FillRewardGauge(0).OnComplete([this] { SetRewardLook(0); });
        });
        break;
    }
}

// The boss box, or the chapter's last-boss box; the box's closing prepares the next group.
// The final boss gives none: the rebirth follows instead.
void GameManager::GiveBossBox() {
    if (myInfo.stage == stageFlow.lastStage || !shop.boxOpenPanel) return;
    const bool chapterEnd = CheckLastStage();
    ++*BoxOpenPanel::Counter(myInfo, chapterEnd ? kLastBossBox : kBossBox);
    shop.boxOpenPanel->SetBoxID(chapterEnd ? kLastBossBox : kBossBox);
    shop.boxOpenPanel->closeAction = [this, chapterEnd] {
        if (chapterEnd) NextChapterProc();
        else NextStageSet();
    };
    // The box waits in the record even if the game ends before it is opened.
    SaveMyInfo();
}

void GameManager::BossDie() {
    myInfo.makeCash = RaisedTo(myInfo.makeCash, kMakeCashPerBoss, kMostMakeCash);
    myInfo.dropCash = RaisedTo(myInfo.dropCash, 1, kMostDropCash);
    myInfo.bossDropCash = RaisedTo(myInfo.bossDropCash, kBossDropCashPerBoss, kMostBossDropCash);
    myInfo.bossHpstr = stageFlow.bossHp.ToString();
    CashTextProc(RaisedTo(myInfo.bossDropCash, bonus.cashBoost ? myInfo.bossDropCash : 0, INT_MAX));
    SetText();
    stageFlow.rewardText->text = stageFlow.stageDescs[2].text->text;
}

// Elements of the next five stages: fixed openings for the first groups with elements, then
// up to three random ones among the elements unlocked so far.
void GameManager::NextStageSet() {
    Random& random = engine.random;
    const int a = random.Range(0, 4), b = random.Range(0, 4), c = random.Range(0, 4);
    const auto draw = [this, &random] { return DrawElement(random); };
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
    NewGroupShown();
}

void GameManager::NextChapterProc() {
    if (chapterPanel) chapterPanel->OpenNextChapter();
    Random& random = engine.random;
    const auto draw = [this, &random] { return DrawElement(random); };
    std::vector<int>& descs = myInfo.stageDescs;
    descs.assign(5, 0);
    for (size_t i = 0; i < 4; ++i) descs[i] = draw();
    const int stage = myInfo.stage;
    descs[4] = stage == 301 ? 5 : stage == 401 ? 6 : draw();
    NewGroupShown();
}

int GameManager::DrawElement(Random& random) const {
    return random.Range(0, std::clamp(myInfo.unlockedTypeCnt, 1, kElementCount) - 1);
}

void GameManager::NewGroupShown() {
    SetStageDesc();
    MarkCurrentStage();
    stageFlow.rewardText->text = stageFlow.stageDescs[2].text->text;
}

}  // namespace ww
