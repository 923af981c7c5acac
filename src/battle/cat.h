// A cat: the game's tower. Summoned onto a make slot, merged there with its equals, and moved
// onto a field slot beside the path, where it fights. Each element derives its own class.
// Cats are pooled: coming into play and leaving it reset everything a copy carries over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "numbers/big_integer.h"
#include "platform/engine.h"
#include "platform/sequencer.h"
#include "platform/sprite.h"
#include "platform/stay_ref.h"

namespace ww {

class Bullet;
class CatSlot;
class Enemy;
struct CardData;

// Element numbers shared by cats, enemies and typed damage.
enum ElementType : int { kNoElement = 0, kFire, kPoison, kIce, kWind, kElectric, kDark };

class Cat : public Sprite {
public:
    static constexpr float kSize = 1.32f;        // world units, on every slot
    static constexpr float kPickRadius = 0.6f;   // the finger picks a cat inside this circle
    static constexpr int kRestingOrder = 100;
    static constexpr int kLiftedOrder = 200;     // dragged, summoned or merging
    static constexpr int kBulletCount = 3;       // shots a cat can have in the air at once
    // The mark behind a merged cat: a burst with more points for each band of grades, so
    // the bands differ by shape and count as well as by colour. Band 0 (grade 1) has none.
    static constexpr int kGradeBands = 4;
    static constexpr float kGradeMarkScale = 1.3f;  // of the cat's side
    static int GradeBand(int grade);

    // Starts hidden: a copy comes into play when its pool shows it.
    Cat(Engine& engine, int cardId, ElementType element);
    ~Cat() override;

    // The element skill, run at the start of every projectile hit.
    virtual void Skill(Enemy* enemy);

    // The grade; setting it rewrites the grade label but never the damage.
    int Grade() const { return grade; }
    void SetGrade(int value);
    // The damage by the grade damage rule from standardDamage.
    void ApplyGradeDamage();
    // A merge's result: one grade more, two with the merge chance from stage 6 on.
    void UpGrade();
    // The dark boss's curse: one grade less, or off the board from grade 1.
    void DownGrade();

    // Idle on a make slot, or fighting on a field slot (the animation is the fighting state).
    void SetMakeSlot();
    void SetFieldSlot();
    void StopAnimation();
    bool AnimationOn() const { return animationOn_; }

    // The grade label's layer: above every resting cat while lifted, else the normal one.
    void SetLabelLifted(bool lifted);

    // A template takes its card's values; a copy takes its template's when it is made.
    void SetInfo(const CardData& data);
    void CopyValuesFrom(const Cat& cardTemplate);

    // Taken from the pool and not given back yet.
    bool InPlay() const { return ShownInHierarchy(); }

    // Combat on a field slot: the nearest enemy in range, the attack cadence (its delay read
    // once when it starts: the speed boost restarts it), and one shot from the cat's own
    // projectiles at the attack animation's firing moment.
    Enemy* GetCloseEnemy() const;
    Cor AttackCor();
    // The "Attack" trigger: the attack pose, whose firing moment calls Attack.
    void TriggerAttack();
    void Attack();
    // A running attack sequence starts over, taking the speed boost as it is now.
    void RestartAttack();

    int id = 0;
    int grade = 1;
    int level = 0;
    int curCnt = 0;
    int maxCnt = 0;
    int rarity = 0;
    BigInteger damage;
    int standardDamage = 0;
    int type = kNoElement;
    int slotID = -1;
    float range = 0;
    float attackSpeed = 0;
    float skillValue = 0;
    float skillValue2 = 0;
    bool isUnion = false;
    Cat* unionPartner = nullptr;  // the other cat while the two merge
    AnimId unionSlide = 0;        // this cat's slide toward the merge
    bool isLock = false;
    std::string makeSprite;  // the still picture shown on a make slot
    Node* gradeText = nullptr;
    Sprite* gradeMark = nullptr;  // a child, so it swells, slides and hides with the cat
    CatSlot* catSlot = nullptr;
    Vec3 gradeTextPos{-0.48f, 0.48f, 0};  // in the cat's own units: its top-left corner
    StayRef<Enemy> target;          // the enemy aimed at, in its present stay
    Node* silenceObj = nullptr;     // the "Silence" effect while isLock is set
    Node* aimObj = nullptr;         // the aiming marker, turned toward the target
    Vec3 shotPos{0.18f, 0.14f, 0};   // in the cat's own units: the raised paw
    CorHandle attackRoutine;        // the running AttackCor, empty when not running
    std::vector<Bullet*> bullets;   // the cat's own projectiles, in firing preference
    float angle = 0;                // the last aiming angle, degrees
    Vec3 dir;                       // the last vector from the cat to its target

protected:
    void OnShown() override;
    void OnHidden() override;

    Engine& engine_;

private:
    void EveryFrame();
    void SetAnimation(bool on);
    // Per frame on a field slot: keep the target while it is in reach, else take the nearest.
    void Aim();
    // This scene's set of projectiles, made once the battle's projectile layer exists.
    void MakeBullets();
    void DestroyBullets();

    bool animationOn_ = false;
    AnimId readyLoop_ = 0;
    AnimId attackPose_ = 0;
    AnimId attackShot_ = 0;
    std::string attackSprite_;
    std::weak_ptr<const bool> bulletsLife_;  // the projectile layer the bullets live in
    mutable std::vector<const Collider*> nearby_;  // GetCloseEnemy's query, kept to reuse
};

}  // namespace ww
