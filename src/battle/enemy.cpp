// An enemy's life on the path: appearing, walking, taking damage, dying and leaving play.
#include "battle/enemy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_steps.h"
#include "battle/cat.h"
#include "battle/effects.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "numbers/number_format.h"
#include "platform/image.h"
#include "ui/fade_text.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

// Sizes in canvas pixels of the bar, and its height over the centre.
constexpr Vec2 kBarPx{88, 14};
constexpr Vec2 kBossBarPx{150, 20};
constexpr float kBarAbove = 44;
constexpr float kBossBarAbove = 80;
// A waypoint counts as reached inside this squared distance.
constexpr float kArrivedSq = 0.001f;
// Bar fills are shown to a ten-thousandth, which also keeps huge hit points in float range.
constexpr int kRatioSteps = 10000;

// Both picture lists are indexed by the enemy's element number, 0 to 6, so their order must match
// the element values used for `type`.
const std::array<const char*, 7> kEnemySprites{
    "Sprite/enemy_none",   "Sprite/enemy_fire", "Sprite/enemy_poison",  "Sprite/enemy_ice",
    "Sprite/enemy_wind",   "Sprite/enemy_electric", "Sprite/enemy_dark"};
// Element 5 among bosses is the light boss.
const std::array<const char*, 7> kBossSprites{
    "Sprite/boss_none", "Sprite/boss_fire",  "Sprite/boss_poison", "Sprite/boss_ice",
    "Sprite/boss_wind", "Sprite/boss_light", "Sprite/boss_dark"};

// Looks up a picture by element and falls back to entry 0 for a number outside the list: with
// seven pictures, type 6 gives the last one and type 7 or -1 gives the first.
template <class List>
const std::string& ByElement(const List& list, int type) {
    // The function returns a reference, so the empty result has to be an object that outlives the
    // call.
    static const std::string none;
    if (list.empty()) return none;
    const bool known = type >= 0 && type < static_cast<int>(list.size());
    return list[known ? static_cast<std::size_t>(type) : 0];
}

}  // namespace

float HpRatio(const BigInteger& hp, const BigInteger& maxHp) {
    // Guards the division below; a zero or negative maximum gives an empty bar.
    if (!(maxHp > 0)) return 0;
    // The division happens on the big integers and only its small result becomes a float. With 1
    // of 3 hit points, 10000 / 3 gives 3333 and the fill is 0.3333.
    return (hp * kRatioSteps / maxHp).ToFloat() / kRatioSteps;
}

Enemy::Enemy(Engine& engine, int bossId, Node* imageLayer)
    : Node(bossId == 1 ? "boss" : "enemy"), id(bossId), engine_(engine) {
    StartHidden();
    const auto& pictures = IsBoss() ? kBossSprites : kEnemySprites;
    for (const char* picture : pictures) {
        sprites.emplace_back(picture);
        fillSprites.emplace_back(IsBoss() ? "Sprite/boss_hp_fill" : "Sprite/hp_bar_fill");
    }
    // The "Enemy" shape is what BuildBattle's contact rule pairs with "EndPos" to call ReachEnd.
    engine_.physics.AddCircle(*this, IsBoss() ? kBossRadius : kRadius, "Enemy", kEnemyLayer);
    engine_.updates.Add(*this, [this] { EveryFrame(); });
    if (imageLayer) MakeImage(*imageLayer);
}

// Running steps are stopped first because they act on this object. The picture belongs to the
// interface layer, which may already be gone, so it is detached only while its life token still
// holds.
Enemy::~Enemy() {
    engine_.sequences.StopAll(this);
    if (!imageLife_.expired()) enemyImage.root->Detach();
}

void Enemy::MakeImage(Node& layer) {
    Node& root = layer.Add<Node>(Name() + "Image");
    root.SetShown(false);
    // The token tells later code whether the picture nodes still exist; the raw pointers in
    // enemyImage may be used only while it has not expired.
    imageLife_ = root.LifeToken();
    enemyImage.root = &root;

    Image& picture = root.Add<Image>("image");
    picture.size = IsBoss() ? kBossPicturePx : kPicturePx;
    enemyImage.image = &picture;

    const Vec2 bar = IsBoss() ? kBossBarPx : kBarPx;
    const float above = IsBoss() ? kBossBarAbove : kBarAbove;
    Image& back = root.Add<Image>("hpBack");
    back.picture = IsBoss() ? "Sprite/boss_hp_back" : "Sprite/hp_bar_back";
    back.localPosition = {0, above, 0};
    back.size = bar;
    Image& fill = root.Add<Image>("fillImage");
    fill.localPosition = back.localPosition;
    fill.size = bar;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    enemyImage.fillImage = &fill;
}

float Enemy::BaseSpeed() const {
    return IsBoss() && type == kWind ? kWindBossSpeed : kBaseSpeed;
}

// Starts a new stay in play. The caller has to set maxHp beforehand, since the current hit points
// are copied from it, and the battle's enemyType, which picks the element. curPos is not set here:
// it is back at 0 because OnHidden reset it when the last stay ended.
void Enemy::Appear() {
    GameManager* game = GameManager::Instance;
    StopEffects();
    if (game) {
        type = game->battle.enemyType;
        moveList = game->board.moveList;
    }
    // The enemy is put on the first waypoint before it is shown, so it does not appear where its
    // last stay ended.
    if (!moveList.empty()) SetWorldPosition(moveList.front());
    curHp = maxHp;
    moveDistance = 0;
    moveflag = true;
    SetShown(true);
    if (!imageLife_.expired()) {
        enemyImage.image->picture = ByElement(sprites, type);
        enemyImage.fillImage->picture = ByElement(fillSprites, type);
        SetBar(1);
        PlaceImage();
        enemyImage.root->SetShown(true);
    }
    // An ordinary enemy or a boss of element 0 has no skill timer.
    if (IsBoss() && type > 0) skillRoutine = engine_.sequences.Start(BossSkillCor(), this);
    // BaseSpeed depends on the element, so this has to come after `type` is set.
    moveSpeed = BaseSpeed();
}

void Enemy::Leave() {
    SetShown(false);
    // An enemy sent in but never shown still leaves the stage's list.
    if (GameManager* game = GameManager::Instance) std::erase(game->battle.aliveEnemies, this);
}

// Cleans up after a stay however it ended. An ice boss also gives back the cats it locked, which
// Die has already asked for if the boss was killed, so CatsUnLock must accept being called twice.
void Enemy::OnHidden() {
    StopEffects();
    GameManager* game = GameManager::Instance;
    if (game && IsBoss() && type == kIce) CatsUnLock(game->board);
    moveSpeed = kBaseSpeed;
    curPos = 0;
    if (!imageLife_.expired()) enemyImage.root->SetShown(false);
    if (game) std::erase(game->battle.aliveEnemies, this);
}

// Each handle is emptied after its stop, so none goes on naming a finished step.
void Enemy::StopEffects() {
    for (CorHandle* handle : {&slowRoutine, &stunRoutine, &poisonRoutine, &skillRoutine}) {
        engine_.sequences.Stop(*handle);
        *handle = {};
    }
}

// Moves the enemy towards waypoint `curPos`, at most one waypoint a frame. Past the last waypoint
// it stands still; leaving play is up to the contact with the end of the path, not to this method.
void Enemy::EveryFrame() {
    const float dt = engine_.clock.DeltaTime();
    // SortEnemies ranks the enemies by this distance, the largest first.
    if (moveflag) moveDistance += moveSpeed * dt;
    const GameManager* game = GameManager::Instance;
    const bool paused = game && game->panels.Paused();
    const bool walking = !paused && moveflag && curPos >= 0 &&
                         curPos < static_cast<int>(moveList.size());
    if (walking) {
        const Vec3 target = moveList[static_cast<std::size_t>(curPos)];
        Vec3 at = WorldPosition();
        const Vec3 gap = target - at;
        const float length = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
        // A negative speed counts as standing still, so an enemy never walks backwards.
        const float step = std::max(moveSpeed, 0.0f) * dt;
        // A step that covers the gap lands exactly on the waypoint, which prevents overshooting
        // and a division by a zero length. At speed 3 and a frame of 0.02 s the step is 0.06, so a
        // gap of 0.05 ends on the waypoint and the remaining 0.01 is dropped.
        at = length <= step ? target : at + gap * (step / length);
        SetWorldPosition(at);
        const Vec3 left = target - at;
        // The limit 0.001 is squared, so about 0.03 units away is near enough to turn to the next
        // waypoint.
        if (left.x * left.x + left.y * left.y + left.z * left.z < kArrivedSq) ++curPos;
    }
    PlaceImage();
}

void Enemy::PlaceImage() {
    if (imageLife_.expired()) return;
    const Vec2 px = engine_.scene.camera.WorldToScreen(WorldPosition());
    Node& root = *enemyImage.root;
    // The camera gives screen pixels, while the picture is placed relative to its layer, so the
    // point is converted through the parent.
    root.localPosition = root.Parent()->WorldToLocal({px.x, px.y, 0});
}

void Enemy::SetBar(float fill) {
    if (!imageLife_.expired()) enemyImage.fillImage->SetFillAmount(fill);
}

void Enemy::TakeDamage(Cat* cat, const BigInteger& damage) {
    if (!Active()) return;
    // The skill runs before the hit's own damage, so it sees the hit points as they were and may
    // itself end the stay; the call below then does nothing.
    if (cat) cat->Skill(this);
    TakeDamage(cat ? cat->type : kNoElement, damage, 1);
}

void Enemy::TakeDamage(int damageType, const BigInteger& damage, float scale) {
    // Damage that comes after the enemy left play (the hit behind an instant kill, a chain
    // or splash worked out before a death in the same frame) lands on nothing and shows nothing.
    if (!Active()) return;
    const bool halved = type == damageType;
    const BigInteger dealt = halved ? damage / 2 : damage;
    curHp -= dealt;
    if (curHp > 0) {
        // The fill moves in whole percents: 1 of 3 hit points gives 33 and a fill of 0.33.
        SetBar((curHp * 100 / maxHp).ToFloat() / 100);
    } else {
        // Overkill is cut to zero, but the number shown is still the full damage: 50 dealt to 30
        // hit points leaves 0 and shows 50.
        curHp = 0;
        Die();
    }
    // Works after a death too, because hiding the enemy leaves its position unchanged.
    ShowDamage(dealt, halved ? 0 : damageType, scale);
}

void Enemy::ShowDamage(const BigInteger& damage, int colorIndex, float scale) {
    dmgStr = damage.ToString();
    GameManager* game = GameManager::Instance;
    if (!game) return;
    showStr = DamageText(damage, game->numberSymbol);
    if (!game->board.objectPoolManager) return;
    if (FadeText* text =
            game->board.objectPoolManager->AddFadeText(showStr, WorldPosition(), colorIndex))
        text->localScale = {scale, scale};
}

// The Active check and the closing Leave make this run once per stay, so one kill cannot pay
// twice.
void Enemy::Die() {
    if (!Active()) return;
    StopEffects();
    ShowEffectAt("dieEffect", WorldPosition());
    GameManager* game = GameManager::Instance;
    if (game && IsBoss() && type == kIce) CatsUnLock(game->board);
    // Only ordinary enemies pay the kill reward here.
    if (game && !IsBoss()) EnemyDie(*game, WorldPosition());
    Leave();
}

void Enemy::ReachEnd() {
    if (!Active()) return;
    // The enemy leaves before the stage fails, so a second contact in the same stay finds it
    // inactive and cannot fail the stage again.
    Leave();
    if (GameManager* game = GameManager::Instance) game->StageFail();
}

}  // namespace ww
