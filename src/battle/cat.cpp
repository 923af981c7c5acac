#include "battle/cat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/bullet.h"
#include "battle/cat_damage.h"
#include "board/cat_slot.h"
#include "board/floating_grade.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/player_record.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "platform/stay_ref.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

constexpr float kReadySwingDeg = 4;
constexpr float kReadySwingSeconds = 0.45f;
constexpr float kAimSize = 1.87f;  // world units: the marker's arrow rides just outside the cat
// The first grade of bands 1 to 4 of the grade mark.
constexpr std::array<int, Cat::kGradeBands> kBandFirstGrades{2, 4, 6, 9};

}  // namespace

Cat::Cat(Engine& engine, int cardId, ElementType element)
    : Sprite("Cat" + std::to_string(cardId)), id(cardId), type(element), engine_(engine) {
    StartHidden();
    makeSprite = "Sprite/cat_" + std::to_string(cardId);
    attackSprite_ = makeSprite + "_attack";
    picture = makeSprite;
    size = {kSize, kSize};
    sortingOrder = kRestingOrder;
    auto& marker = Add<Sprite>("aimObj");
    marker.picture = "Sprite/aim_marker";
    marker.size = {kAimSize, kAimSize};
    marker.sortingOrder = kRestingOrder - 1;
    if (const GameManager* game = GameManager::Instance)
        marker.color = game->board.typeColors[static_cast<std::size_t>(element)];
    marker.SetShown(false);
    aimObj = &marker;
    gradeMark = &Add<Sprite>("gradeMark");
    gradeMark->size = {kSize * kGradeMarkScale, kSize * kGradeMarkScale};
    gradeMark->sortingOrder = kRestingOrder - 2;
    gradeMark->SetShown(false);
    engine.physics.AddCircle(*this, kPickRadius, "Cat", kCatLayer);
    engine.updates.Add(*this, [this] { EveryFrame(); });
}

Cat::~Cat() {
    engine_.sequences.StopAll(this);
    // The bullets live in the battle's projectile layer but point back at this cat, so they must
    // go before it does.
    DestroyBullets();
}

// Combat fills the skills in per element; a cat of no element has none.
void Cat::Skill(Enemy*) {}

int Cat::GradeBand(int grade) {
    const auto above = std::upper_bound(kBandFirstGrades.begin(), kBandFirstGrades.end(), grade);
    return static_cast<int>(above - kBandFirstGrades.begin());
}

void Cat::SetGrade(int value) {
    grade = value;
    if (gradeText) ObjectPoolManager::SetGradeNumber(*gradeText, grade);
    const int band = GradeBand(grade);
    if (band > 0) gradeMark->picture = "Sprite/grade_band_" + std::to_string(band);
    gradeMark->SetShown(band > 0);
}

void Cat::ApplyGradeDamage() { damage = GradeDamage(standardDamage, grade); }

void Cat::UpGrade() {
    GameManager& game = *GameManager::Instance;
    const int r = engine_.random.Range(0, 99);
    const int steps = r <= game.myInfo.unionPercent && game.myInfo.stage >= 6 ? 2 : 1;
    // Whole-number growth, multiplied before it is divided: two steps take 10 to 15 and then to
    // 22, dropping the half.
    for (int i = 0; i < steps; ++i) damage = damage * 15 / 10;
    SetGrade(std::min(grade + steps, kMaxGrade));
    if (catSlot) game.ChangeSlotDataGrade(this, catSlot);
}

void Cat::DownGrade() {
    GameManager& game = *GameManager::Instance;
    if (game.board.selectCat1 == this) return;
    if (grade <= 1) {
        if (catSlot) game.RemoveSlotData(catSlot);
        ObjectPoolManager::Instance->Despawn(this);
        return;
    }
    SetGrade(grade - 1);
    damage = grade >= 2 ? damage * 10 / 15 : BigInteger(standardDamage);
    FloatGradeText(engine_, *this, grade, [cursed = StayRef<Cat>(this), this](Label& text) {
        if (!cursed.Holds(this)) return;
        // Once more through a float; a damage beyond float range is divided exactly instead.
        const float once = damage.ToFloat() / 1.5f;
        damage = std::isfinite(once) ? BigInteger(once) : damage * 2 / 3;
        text.text = std::to_string(grade);
    });
    if (catSlot) game.ChangeSlotDataGrade(this, catSlot);
}

void Cat::SetMakeSlot() {
    StopAnimation();
    target = {};
    aimObj->SetShown(false);
    engine_.sequences.Stop(attackRoutine);
    attackRoutine = {};
}

void Cat::SetFieldSlot() {
    // A cat already attacking keeps its cadence.
    if (!engine_.sequences.IsRunning(attackRoutine))
        attackRoutine = engine_.sequences.Start(AttackCor(), this);
    SetAnimation(true);
}

void Cat::StopAnimation() {
    SetAnimation(false);
    // SetAnimation may have killed the delay that ends the attack pose, so the still picture is
    // put back here.
    picture = makeSprite;
}

void Cat::SetAnimation(bool on) {
    // Starting again while on would overwrite readyLoop_, leaving the older sway running with no
    // id to kill it by.
    if (on == animationOn_) return;
    animationOn_ = on;
    if (on) {
        // A slow sway: the cat is on guard.
        localRotationDeg = -kReadySwingDeg;
        // Swings from -4 to 4 degrees in 0.45 seconds and back, without end, until the animation
        // is switched off or the cat is hidden.
        readyLoop_ = engine_.animations.Rotate(*this, kReadySwingDeg, kReadySwingSeconds)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(-1, LoopType::Yoyo)
                         .Id();
    } else {
        engine_.animations.Kill(readyLoop_);
        engine_.animations.Kill(attackPose_);
        // Without this, a shot still waiting for its moment would call Attack after the cat has
        // stopped fighting.
        engine_.animations.Kill(attackShot_);
        localRotationDeg = 0;
    }
}

void Cat::SetLabelLifted(bool lifted) {
    if (!gradeText) return;
    const ObjectPoolManager& pools = *ObjectPoolManager::Instance;
    gradeText->SetParent(lifted ? *pools.canvas250 : *pools.canvas150);
}

// Leaves standardDamage and the skill values alone; GameManager::SetStandardDamage fills those
// from the card with the same id.
void Cat::SetInfo(const CardData& data) {
    level = data.level;
    damage = data.damage;
    rarity = data.rarity;
    id = data.cardID;
    attackSpeed = data.attackSpeed;
    range = data.range;
    curCnt = data.curCnt;
    maxCnt = data.maxCnt;
}

// The grade and attackSprite_ are not copied: the attack picture stays the one built in the
// constructor, so the template has to be of the same card for the two pictures to match.
void Cat::CopyValuesFrom(const Cat& from) {
    id = from.id;
    level = from.level;
    curCnt = from.curCnt;
    maxCnt = from.maxCnt;
    rarity = from.rarity;
    damage = from.damage;
    standardDamage = from.standardDamage;
    type = from.type;
    range = from.range;
    attackSpeed = from.attackSpeed;
    skillValue = from.skillValue;
    skillValue2 = from.skillValue2;
    makeSprite = from.makeSprite;
    picture = makeSprite;
}

void Cat::OnShown() {
    // A copy from the pool: nothing of its last life is left.
    isUnion = false;
    unionPartner = nullptr;
    unionSlide = 0;
    isLock = false;
    silenceObj = nullptr;
    target = {};
    aimObj->SetShown(false);
    MakeBullets();
    catSlot = nullptr;
    slotID = -1;
    color = Color::White();
    sortingOrder = kRestingOrder;
    localScale = {1, 1};
    gradeText = ObjectPoolManager::Instance->AddGradeText();
    if (gradeText) gradeText->localScale = {1, 1};
    SetGrade(grade);
    EveryFrame();
    std::vector<Cat*>& inPlay = GameManager::Instance->board.makeCats;
    if (std::find(inPlay.begin(), inPlay.end(), this) == inPlay.end()) inPlay.push_back(this);
    StopAnimation();
}

void Cat::OnHidden() {
    // Its slide dies with it below, so the merge it was in can never finish.
    if (unionPartner && GameManager::Instance) GameManager::Instance->UnionBreak(this);
    catSlot = nullptr;
    if (gradeText) ObjectPoolManager::Instance->Despawn(gradeText);
    gradeText = nullptr;
    engine_.sequences.StopAll(this);
    attackRoutine = {};
    engine_.animations.KillAll(*this);
    animationOn_ = false;
    localRotationDeg = 0;
    target = {};
    // Off the board a cat is silenced no more; its mark sees that and goes.
    isLock = false;
    silenceObj = nullptr;
    // Shots still in the air go with their cat.
    if (!bulletsLife_.expired())
        for (Bullet* bullet : bullets) bullet->Stop();
    if (GameManager* game = GameManager::Instance) std::erase(game->board.makeCats, this);
}

void Cat::EveryFrame() {
    const GameManager* game = GameManager::Instance;
    // A lifted cat shows what the ground under the finger says.
    const bool lifted = game && game->board.selectCat1 == this;
    if (!animationOn_ && !lifted && catSlot && catSlot->isField) SetAnimation(true);
    // The mark stays just under its cat, whichever layer a drag or a merge puts the cat on.
    gradeMark->sortingOrder = sortingOrder - 2;
    if (gradeText) {
        const Vec2 at = engine_.scene.camera.WorldToScreen(LocalToWorld(gradeTextPos));
        gradeText->localPosition = {at.x, at.y, 0};
    }
    // On a make slot, or silenced by the ice boss: no aim.
    if (!animationOn_ || isLock) return;
    Aim();
}

}  // namespace ww
