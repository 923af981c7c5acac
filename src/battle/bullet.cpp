/*
 * Steers a fired shot at its enemy frame by frame, while the physics contact, not the distance,
 * decides the hit. Firing stores a reference to the enemy's current stay; flight and contact both
 * read it, and stopping empties it, so one shot lands at most once.
 */
#include "battle/bullet.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "core/layers.h"
#include "ui/audio_manager.h"

namespace ww {

namespace {

constexpr float kRadToDeg = 57.29578f;

// By element number: none, fire, poison, ice, wind, electric, dark.
constexpr std::array<const char*, 7> kPictures{
    "Sprite/bullet_none",  "Sprite/bullet_fire",     "Sprite/bullet_poison", "Sprite/bullet_ice",
    "Sprite/bullet_wind",  "Sprite/bullet_electric", "Sprite/bullet_dark"};
constexpr std::array<const char*, 7> kHitSounds{"",     "Fire",     "Poison", "Ice",
                                                "Wind", "Electric", "Dark"};
constexpr int kLegend = 3;

bool InElementTable(int type) { return type >= 0 && type < static_cast<int>(kPictures.size()); }

// The legend cats ring louder: their own "…2" clip.
void PlayHitSound(const Cat& cat) {
    if (cat.type <= kNoElement || !InElementTable(cat.type)) return;
    // Rarity 3 turns "Fire" into "Fire2".
    std::string name = kHitSounds[static_cast<std::size_t>(cat.type)];
    if (cat.rarity == kLegend) name += '2';
    PlayEffect(name, 1);
}

// Climbs the parents, so a shape on a child node of the enemy counts as the enemy; running out of
// parents gives false.
bool IsOrUnder(const Node* node, const Node* wanted) {
    for (; node; node = node->Parent())
        if (node == wanted) return true;
    return false;
}

}  // namespace

Bullet::Bullet(Engine& engine, Cat& owner, int index)
    : Sprite("Bullet"), cat(&owner), id(index), engine_(engine) {
    StartHidden();
    size = {kSize, kSize};
    sortingOrder = kSortingOrder;
    picture = kPictures[InElementTable(owner.type) ? static_cast<std::size_t>(owner.type) : 0];
    engine.physics.AddCircle(*this, kRadius, "Bullet", kBulletLayer);
    engine.updates.Add(*this, [this] { Fly(); });
}

void Bullet::RegisterContacts(Physics2D& physics) {
    physics.OnContactBegin("Bullet", "Enemy", [](Node& bullet, Node& other) {
        if (auto* shot = dynamic_cast<Bullet*>(&bullet)) shot->Touch(other);
    });
}

void Bullet::Fire(Enemy* target) {
    enemy = StayRef<Enemy>(target);
    // Placed before it is turned, because the heading is measured from the current position, and
    // shown last.
    SetWorldPosition(cat->LocalToWorld(cat->shotPos));
    if (target) Face(target->WorldPosition());
    SetShown(true);
}

void Bullet::Face(Vec3 point) {
    const Vec3 gap = point - WorldPosition();
    // With no gap there is no direction, so the old heading stays; a gap of (0, 2) gives 90
    // degrees.
    if (gap.x != 0 || gap.y != 0) localRotationDeg = std::atan2(gap.y, gap.x) * kRadToDeg;
}

void Bullet::Fly() {
    const Enemy* target = enemy.Get();
    // A shot whose enemy died or left the path on the way (even if it is back as another
    // enemy already) does nothing.
    if (!target) {
        Stop();
        return;
    }
    const Vec3 at = WorldPosition();
    const Vec3 to = target->WorldPosition();
    const Vec2 gap = (to - at).XY();
    const float distance = gap.Length();
    const float step = kSpeed * engine_.clock.DeltaTime();
    Face(to);
    // Within one step it lands exactly on the enemy, which prevents overshooting and keeps a zero
    // distance out of the division below. At 60 frames a second a step is about 0.33 units. Depth
    // stays the shot's own.
    if (distance <= step) SetWorldPosition({to.x, to.y, at.z});
    else SetWorldPosition(at + Vec3{gap.x / distance * step, gap.y / distance * step, 0});
}

void Bullet::Touch(Node& other) {
    // Any other enemy on the way is flown through.
    Enemy* hit = enemy.Get();
    if (!hit || !IsOrUnder(&other, hit)) return;
    PlayHitSound(*cat);
    // Damage is read on impact, so a cat whose grade changed during the flight hits with its new
    // value.
    hit->TakeDamage(cat, cat->damage);
    Stop();
}

void Bullet::Stop() {
    enemy = {};
    SetShown(false);
}

}  // namespace ww
