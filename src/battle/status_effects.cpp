// What the cats' element skills do to an enemy: slow, stun, poison, the dark instant kill and
// the splashes around it. Each effect is a timed sequence on the enemy that ends with it.
#include <algorithm>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "core/layers.h"

namespace ww {

namespace {

// A stun starts a window of this many seconds in which no other stun takes.
constexpr float kStunWindow = 2.5f;
constexpr int kPoisonTicks = 3;
constexpr float kPoisonTickScale = 0.8f;

}  // namespace

void Enemy::Slow(float time, float value) {
    if (slowRoutine || !Active()) return;
    slowRoutine = engine_.sequences.Start(SlowCor(time, value), this);
}

Cor Enemy::SlowCor(float time, float value) {
    moveSpeed -= value * moveSpeed;
    co_await WaitForSeconds(time);
    slowRoutine = {};
    moveSpeed = BaseSpeed();
}

void Enemy::Stunn(float time) {
    if (stunRoutine || !Active()) return;
    stunRoutine = engine_.sequences.Start(StunCor(time), this);
}

Cor Enemy::StunCor(float time) {
    moveflag = false;
    co_await WaitForSeconds(time);
    moveflag = true;
    if (kStunWindow - time > 0) co_await WaitForSeconds(kStunWindow - time);
    stunRoutine = {};
}

void Enemy::Poison(const BigInteger& damage) {
    engine_.sequences.Stop(poisonRoutine);
    poisonRoutine = {};
    if (!Active()) return;
    poisonRoutine = engine_.sequences.Start(PoisonCor(damage / kPoisonTicks), this);
}

Cor Enemy::PoisonCor(BigInteger tick) {
    for (int i = 0; i < kPoisonTicks; ++i) {
        co_await PoisonDelay;
        // A tick that kills ends this sequence at its next wait.
        TakeDamage(kPoison, tick, kPoisonTickScale);
    }
    poisonRoutine = {};
}

void Enemy::Dark(int value) {
    if (engine_.random.Range(0, 999) > value) return;
    // A boss falls to it only below half its hit points.
    if (!IsBoss() || curHp < maxHp / 2) Die();
}

std::vector<Enemy*> Enemy::EnemiesWithin(float range) const {
    std::vector<Enemy*> found;
    const auto nearby =
        engine_.physics.OverlapCircle(WorldPosition().XY(), range, LayerMask::Of(kEnemyLayer));
    for (const Collider* collider : nearby) {
        if (collider->tag != "Enemy") continue;
        auto* enemy = dynamic_cast<Enemy*>(collider->node);
        if (enemy && enemy != this && std::find(found.begin(), found.end(), enemy) == found.end())
            found.push_back(enemy);
    }
    return found;
}

void Enemy::Splash(const BigInteger& damage, float range) {
    for (Enemy* other : EnemiesWithin(range)) other->TakeDamage(kFire, damage, 1);
}

void Enemy::Splashstun(const BigInteger& damage, float range, float stuntime) {
    Stunn(stuntime);
    for (Enemy* other : EnemiesWithin(range)) {
        other->Stunn(stuntime);
        other->TakeDamage(kFire, damage, 1);
    }
}

std::vector<Enemy*> Enemy::PoisonSplash(const BigInteger& damage, float range) {
    std::vector<Enemy*> reached = EnemiesWithin(range);
    for (Enemy* other : reached) other->TakeDamage(kPoison, damage, 1);
    return reached;
}

}  // namespace ww
