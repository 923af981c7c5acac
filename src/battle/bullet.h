// One projectile of a cat: part of the fixed set the cat is made with, resting hidden in the
// battle's projectile layer until the cat fires it. It homes straight at its enemy, hits only
// that enemy (others are flown through) and vanishes if the enemy is gone before it lands.
#pragma once

#include "platform/engine.h"
#include "platform/sprite.h"
#include "platform/stay_ref.h"

namespace ww {

class Cat;
class Enemy;

class Bullet : public Sprite {
public:
    static constexpr float kSpeed = 20;        // world units per second
    static constexpr float kRadius = 0.14f;    // the "Bullet" collider, world units
    static constexpr float kSize = 0.72f;      // the picture, world units
    static constexpr int kSortingOrder = 150;  // over resting cats, under lifted ones

    // Made hidden; the cat puts it under the battle's projectile layer, which owns it.
    Bullet(Engine& engine, Cat& owner, int index);

    // Flying now (shown).
    bool Active() const { return ShownInHierarchy(); }
    // Sets off from the cat's shot position toward `target`.
    void Fire(Enemy* target);
    // The contact rule's call when this projectile's shape starts touching `other`'s.
    void Touch(Node& other);
    // Back to rest without a hit.
    void Stop();
    // Makes every projectile hit its own enemy on contact; once per game scene.
    static void RegisterContacts(Physics2D& physics);

    Cat* cat;
    StayRef<Enemy> enemy;  // the enemy it homes at, in the stay it was fired at
    int id;

private:
    void Fly();
    void Face(Vec3 point);

    Engine& engine_;
};

}  // namespace ww
