// A cat at war on its field slot: picking the nearest enemy, keeping it while it stays in
// reach, turning the aiming marker, the attack cadence and the shot at the pose's firing moment.
#include <cmath>
#include <limits>
#include <memory>

#include "battle/bullet.h"
#include "battle/cat.h"
#include "battle/enemy.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "ui/audio_manager.h"

namespace ww {

namespace {

constexpr float kRadToDeg = 57.29578f;
// A target may wander this far past the range before the cat looks for another.
constexpr float kKeepMargin = 0.5f;
// Squared distance: nothing this far or farther is ever chosen, whatever the range.
constexpr float kFarthestSquared = 100;
constexpr int kFirstWindCard = 12;
constexpr int kLastWindCard = 15;
constexpr float kSpeedBoostFactor = 0.5f;
// The attack pose: the shot leaves a little after the pose begins.
constexpr float kShotMoment = 0.1f;
constexpr float kPoseSeconds = 0.25f;

float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

Enemy* Cat::GetCloseEnemy() const {
    const Vec3 at = WorldPosition();
    engine_.physics.OverlapCircle(at.XY(), range, LayerMask::Of(kEnemyLayer), nearby_);
    Enemy* best = nullptr;
    float bestDistance = kFarthestSquared;
    // Strictly nearer only: of two at the same distance the one listed first stays.
    for (const Collider* hit : nearby_) {
        if (hit->tag != "Enemy") continue;
        auto* enemy = dynamic_cast<Enemy*>(hit->node);
        if (!enemy) continue;
        const float distance = SquaredDistance(enemy->WorldPosition(), at);
        if (distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

void Cat::Aim() {
    // An enemy that left play, or came back as another, is no target any more.
    if (Enemy* aimed = target.Get()) {
        dir = aimed->WorldPosition() - WorldPosition();
        angle = std::atan2(dir.y, dir.x) * kRadToDeg;
        // The marker points the world's way, whatever the cat's sway.
        aimObj->localRotationDeg = angle - WorldRotationDeg();
        aimObj->SetShown(true);
        if (Distance(WorldPosition().XY(), aimed->WorldPosition().XY()) <= range + kKeepMargin)
            return;
    }
    Enemy* closest = GetCloseEnemy();
    if (closest) {
        target = StayRef<Enemy>(closest);
    } else {
        aimObj->SetShown(false);
        target = {};
    }
}

Cor Cat::AttackCor() {
    // The delay is fixed for the life of the sequence: a boost begun later waits for a restart.
    const bool windCard = id >= kFirstWindCard && id <= kLastWindCard;
    const float rate = attackSpeed + (windCard ? skillValue : 0);
    float delay = rate > 0 ? 1 / rate : std::numeric_limits<float>::infinity();
    if (const GameManager* game = GameManager::Instance; game && game->bonus.speedBoost)
        delay *= kSpeedBoostFactor;
    const WaitForSeconds wait(delay);
    while (true) {
        co_await wait;
        // A fresh look: the cat may have no target yet in the frame an enemy walks in.
        const GameManager* game = GameManager::Instance;
        const bool paused = game && game->panels.Paused();
        if (!paused && !isLock && GetCloseEnemy()) TriggerAttack();
    }
}

void Cat::TriggerAttack() {
    engine_.animations.Kill(attackPose_);
    engine_.animations.Kill(attackShot_);
    picture = attackSprite_;
    attackShot_ = engine_.animations.Delay(*this, kShotMoment, [this] { Attack(); }).Id();
    attackPose_ =
        engine_.animations.Delay(*this, kPoseSeconds, [this] { picture = makeSprite; }).Id();
}

void Cat::Attack() {
    Enemy* aimed = target.Get();
    if (!aimed) return;
    MakeBullets();
    // Every shot in the air already: this one is lost.
    for (Bullet* bullet : bullets) {
        if (bullet->Active()) continue;
        bullet->Fire(aimed);
        PlayEffect("Attack", 1);
        return;
    }
}

void Cat::RestartAttack() {
    if (!engine_.sequences.IsRunning(attackRoutine)) return;
    engine_.sequences.Stop(attackRoutine);
    attackRoutine = engine_.sequences.Start(AttackCor(), this);
}

void Cat::MakeBullets() {
    if (!bulletsLife_.expired()) return;
    // The last scene's set went with its layer.
    bullets.clear();
    const GameManager* game = GameManager::Instance;
    if (!game || !game->battle.bulletView) return;
    for (int i = 0; i < kBulletCount; ++i)
        bullets.push_back(&game->battle.bulletView->Add<Bullet>(engine_, *this, i));
    bulletsLife_ = game->battle.bulletView->LifeToken();
}

void Cat::DestroyBullets() {
    if (bulletsLife_.expired()) return;
    for (Bullet* bullet : bullets) std::unique_ptr<Node> gone = bullet->Detach();
    bullets.clear();
    bulletsLife_.reset();
}

}  // namespace ww
