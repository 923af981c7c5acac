// An enemy walking the chapter's path: an ordinary one of a wave or the stage's boss. The game
// keeps a fixed pool of them (BattleState::enemies: entries 0-19 ordinary, entry 20 the boss);
// a pool entry is active while it is shown. Cats shoot them; element skills put slows, stuns
// and poison on them; one that reaches the end of the path fails the stage.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "numbers/big_integer.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/sequencer.h"

namespace ww {

class Cat;
class Image;

// `hp` / `maxHp` as a bar fill, 0 for a zero `maxHp`; exact for hit points beyond float range.
float HpRatio(const BigInteger& hp, const BigInteger& maxHp);

// The enemy's picture and hit-point bar, drawn in the interface layer over the enemy.
struct EnemyImage {
    Node* root = nullptr;
    Image* image = nullptr;
    Image* fillImage = nullptr;  // fill amount = curHp / maxHp
};

class Enemy : public Node {
public:
    static constexpr float kBaseSpeed = 3;      // world units per second
    static constexpr float kWindBossSpeed = 4;
    static constexpr float kRadius = 0.48f;     // the "Enemy" collider, world units
    static constexpr float kBossRadius = 0.84f;
    // The pictures, in canvas pixels.
    static constexpr Vec2 kPicturePx{100, 100};
    static constexpr Vec2 kBossPicturePx{170, 170};

    // `bossId` 0 for an ordinary enemy, 1 for the boss. Starts hidden (inactive). Its picture
    // and bar are made under `imageLayer` (an interface layer); without one it has no look.
    Enemy(Engine& engine, int bossId, Node* imageLayer = nullptr);
    ~Enemy() override;

    // In play on the path (shown), or resting in the pool.
    bool Active() const { return ShownInHierarchy(); }
    // Sends a resting enemy in: the caller sets maxHp first and adds it to aliveEnemies. Each
    // time in play is a stay of its own: steps that act on the enemy later hold a
    // StayRef<Enemy>, which lets go when the enemy leaves play.
    void Appear();
    // Takes the enemy off the path without a reward (stage end, failure, end of the path).
    void Leave();
    // Touching the end of the path: off the path, and the stage fails.
    void ReachEnd();
    bool IsBoss() const { return id == 1; }
    // The walking speed without effects: 4 for the wind boss, else 3.
    float BaseSpeed() const;
    // Runs `step` on this enemy after `seconds` of game time, if it is still in the same stay.
    void Later(float seconds, std::function<void(Enemy&)> step);
    // Sets the walking speed after `seconds` of game time, unless the enemy has left play
    // meanwhile (its next appearance sets the base speed anyway).
    void SpeedAfter(float seconds, float speed);

    // A projectile hit by a cat: its skill first, then the damage, halved on the same element.
    // Both do nothing to an enemy out of play; a killing hit leaves the hit points at zero.
    void TakeDamage(Cat* cat, const BigInteger& damage);
    // Damage without a cat (splash, chain, poison tick, second hit); `scale` sizes the number.
    void TakeDamage(int damageType, const BigInteger& damage, float scale);
    // Ends the enemy's life once per appearance, with its effect and, if ordinary, its reward.
    void Die();

    // Status effects; each does nothing on an inactive enemy.
    void Slow(float time, float value);
    void Stunn(float time);
    void Poison(const BigInteger& damage);
    // The dark cats' instant kill with chance (value + 1) in 1000.
    void Dark(int value);
    // Splash damage around this enemy (not to it); the stun form stuns this enemy too.
    void Splash(const BigInteger& damage, float range);
    void Splashstun(const BigInteger& damage, float range, float stuntime);
    // Poison damage to every other enemy around; returns those it reached, each once (the
    // poison cat then poisons each of them and shows its following effect).
    std::vector<Enemy*> PoisonSplash(const BigInteger& damage, float range);
    // The other active enemies whose "Enemy" shape overlaps a circle around this one.
    std::vector<Enemy*> EnemiesWithin(float range) const;

    EnemyImage enemyImage;
    int id = 0;
    BigInteger maxHp;
    BigInteger curHp;
    float moveSpeed = kBaseSpeed;
    int type = 0;
    bool moveflag = true;
    int curPos = 0;
    std::vector<std::string> sprites;      // picture by element
    std::vector<std::string> fillSprites;  // hit-point bar by element
    CorHandle slowRoutine;
    CorHandle stunRoutine;
    CorHandle poisonRoutine;
    CorHandle skillRoutine;                // the boss skill timer
    std::vector<Vec3> moveList;
    float moveDistance = 0;
    std::string dmgStr;
    std::string showStr;
    WaitForSeconds PoisonDelay{1};  // between poison ticks

protected:
    void OnHidden() override;

private:
    void MakeImage(Node& layer);
    void EveryFrame();
    // Keeps the picture and bar over the enemy, in the interface layer's pixels.
    void PlaceImage();
    void SetBar(float fill);
    // Ends the running slow, stun, poison and boss timer.
    void StopEffects();
    void ShowDamage(const BigInteger& damage, int colorIndex, float scale);

    // The status effects and the boss skill timer (battle/status_effects.cpp,
    // battle/boss_skills.cpp).
    Cor SlowCor(float time, float value);
    Cor StunCor(float time);
    Cor PoisonCor(BigInteger tick);
    Cor BossSkillCor();
    void FireBossSkill();
    void PoisonBossSkill();
    void IceBossSkill();
    void LightBossSkill();
    void DarkBossSkill();

    Engine& engine_;
    std::weak_ptr<const bool> imageLife_;
};

}  // namespace ww
