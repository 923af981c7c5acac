// The bosses' skills: a timer on the boss that uses its element's skill at a fixed period
// (heal, call small enemies, silence a cat, dash, lower a cat's grade), and the board-side
// parts of those skills on the controller. Each one shows as it happens: a green burst and
// the healed amount, a portal under every called enemy, the silenced cat greyed under its
// mark, streaks behind the dash, a sinking arrow over the cat that loses a grade, a gust
// around the wind boss at its period.
#include <cmath>
#include <vector>

#include "battle/battle_steps.h"
#include "battle/cat.h"
#include "battle/effects.h"
#include "battle/enemy.h"
#include "board/cat_slot.h"
#include "core/game_manager.h"
#include "platform/stay_ref.h"
#include "numbers/number_format.h"
#include "ui/object_pool_manager.h"
#include "ui/particle_destroy.h"

namespace ww {

namespace {

constexpr int kHealPercent = 10;
constexpr int kSmallEnemyPercent = 15;
constexpr float kLightDashSpeed = 30;
constexpr float kUnknownBossWait = 6;
constexpr float kRadToDeg = 57.29578f;
// The healed amount floats up in the green of the damage numbers' table.
constexpr int kHealNumberColour = kPoison;
constexpr Color kSilencedTint = Color::Rgb(0x7a7a86);

// Seconds between two uses of the skill of a boss of element `type`; 0 for none.
float SkillPeriod(int type) {
    switch (type) {
        case kFire:
        case kPoison:
        case kIce:
        case kWind: return 8;
        case kElectric: return 7;
        case kDark: return 10;
        default: return 0;
    }
}

// The board-side parts of the skills: the poison boss's small enemy, the ice boss's silence
// and the dark boss's lost grade.
void PoisonBossSkill(BattleState& battle, Enemy* boss);
void IceSkill(GameManager& gm, Enemy* boss);
void DarkSkill(GameManager& gm);

}  // namespace

Cor Enemy::BossSkillCor() {
    const float period = SkillPeriod(type);
    if (period <= 0) {
        co_await WaitForSeconds(kUnknownBossWait);
        skillRoutine = {};
        co_return;
    }
    while (true) {
        co_await WaitForSeconds(period);
        switch (type) {
            case kFire: FireBossSkill(); break;
            case kPoison: PoisonBossSkill(); break;
            case kIce: IceBossSkill(); break;
            case kElectric: LightBossSkill(); break;
            case kDark: DarkBossSkill(); break;
            case kWind: ShowEffect("gustEffect", *this, true); break;  // it only walks faster
            default: break;
        }
    }
}

void Enemy::Later(float seconds, std::function<void(Enemy&)> step) {
    engine_.sequences.DelayCall(
        seconds,
        [boss = StayRef<Enemy>(this), step = std::move(step)] {
            if (Enemy* still = boss.Get()) step(*still);
        },
        false, this);
}

void Enemy::SpeedAfter(float seconds, float speed) {
    Later(seconds, [speed](Enemy& boss) { boss.moveSpeed = speed; });
}

void Enemy::FireBossSkill() {
    const BigInteger heal = maxHp * kHealPercent / 100;
    if (!(curHp + heal < maxHp)) return;
    moveSpeed = 0;
    Later(0.5f, [](Enemy& boss) {
        const BigInteger healed = boss.maxHp * kHealPercent / 100;
        boss.curHp += healed;
        boss.SetBar(HpRatio(boss.curHp, boss.maxHp));
        ShowEffect("healEffect", boss, true);
        GameManager* game = GameManager::Instance;
        if (game && game->board.objectPoolManager)
            game->board.objectPoolManager->AddFadeText("+" + DamageText(healed, game->numberSymbol),
                                                       boss.WorldPosition(), kHealNumberColour);
    });
    SpeedAfter(1, kBaseSpeed);
}

void Enemy::PoisonBossSkill() {
    moveSpeed = 0;
    for (float at : {0.5f, 1.0f})
        Later(at, [](Enemy& boss) {
            // Qualified: the boss's own PoisonBossSkill hides the controller's step here.
            if (GameManager* game = GameManager::Instance) ww::PoisonBossSkill(game->battle, &boss);
        });
    SpeedAfter(1.5f, kBaseSpeed);
}

void Enemy::IceBossSkill() {
    if (GameManager* game = GameManager::Instance) IceSkill(*game, this);
}

void Enemy::LightBossSkill() {
    moveSpeed = kLightDashSpeed;
    ShowEffect("lightEffect", *this, true);
    // The streaks trail the way the boss runs, toward its next waypoint.
    if (ParticleDestroy* streaks = ShowEffect("dashEffect", *this, true);
        streaks && curPos >= 0 && curPos < static_cast<int>(moveList.size())) {
        const Vec3 ahead = moveList[static_cast<std::size_t>(curPos)] - WorldPosition();
        streaks->localRotationDeg = std::atan2(ahead.y, ahead.x) * kRadToDeg;
    }
    SpeedAfter(0.2f, kBaseSpeed);
}

void Enemy::DarkBossSkill() {
    moveSpeed = 0;
    ShowEffect("darkEffect", *this, true);
    // A boss beaten within the half second curses nobody.
    Later(0.5f, [](Enemy&) {
        if (GameManager* game = GameManager::Instance) DarkSkill(*game);
    });
    SpeedAfter(1.5f, kBaseSpeed);
}

namespace {

void PoisonBossSkill(BattleState& battle, Enemy* boss) {
    if (!boss || !boss->Active()) return;
    Enemy* small = nullptr;
    for (const auto& enemy : battle.enemies)
        if (!enemy->Active()) {
            small = enemy.get();
            break;
        }
    if (!small) return;
    small->type = boss->type;
    small->maxHp = boss->curHp * kSmallEnemyPercent / 100;
    small->curPos = boss->curPos;
    battle.aliveEnemies.push_back(small);
    small->Appear();
    small->SetWorldPosition(boss->WorldPosition());
    ShowEffectAt("callEffect", boss->WorldPosition());
}

void IceSkill(GameManager& gm, Enemy* boss) {
    BoardState& board = gm.board;
    if (gm.panels.Paused() || !boss) return;
    std::vector<Cat*> candidates;
    for (CatSlot* slot : board.fieldSlots)
        if (slot->cat && !slot->cat->isLock && slot->cat != board.selectCat1)
            candidates.push_back(slot->cat);
    if (!candidates.empty()) {
        boss->moveSpeed = 0;
        std::vector<StayRef<Cat>> held(candidates.begin(), candidates.end());
        boss->Later(0.5f, [&gm, held = std::move(held)](Enemy&) {
            const StayRef<Cat>& pick =
                held[static_cast<std::size_t>(
                    gm.engine.random.Range(0, static_cast<int>(held.size()) - 1))];
            Cat* cat = pick.Get();
            // Gone from the board meanwhile, or back as another cat: nobody is silenced.
            if (!cat || cat == gm.board.selectCat1) return;
            cat->isLock = true;
            ShowEffectAt("iceEffect", cat->WorldPosition());
            ParticleDestroy* mark = ShowEffectAt("Silence", cat->WorldPosition());
            cat->silenceObj = mark;
            if (!mark) return;
            // The mark stays over its cat, which stays grey under it (a drag's tints come and
            // go over it), until the cat is freed or leaves play (which frees it).
            mark->follow = [pick, mark](Vec3& at) {
                Cat* still = pick.Get();
                if (!still) return false;
                if (!still->isLock || still->silenceObj != mark) {
                    still->color = Color::White();
                    return false;
                }
                still->color = kSilencedTint;
                at = still->WorldPosition();
                return true;
            };
        });
    }
    boss->SpeedAfter(1.5f, Enemy::kBaseSpeed);
}

void DarkSkill(GameManager& gm) {
    BoardState& board = gm.board;
    std::vector<Cat*> cats;
    for (CatSlot* slot : board.fieldSlots)
        if (slot->cat) cats.push_back(slot->cat);
    if (cats.empty()) return;
    Cat* cat = cats[static_cast<std::size_t>(
        gm.engine.random.Range(0, static_cast<int>(cats.size()) - 1))];
    if (cat == board.selectCat1) return;
    ShowEffectAt("gradeDownEffect", cat->WorldPosition());
    cat->DownGrade();
}

}  // namespace

void CatsUnLock(BoardState& board) {
    for (const std::vector<CatSlot*>* slots : {&board.fieldSlots, &board.makeSlots})
        for (CatSlot* slot : *slots) {
            Cat* cat = slot->cat;
            if (!cat || !cat->isLock) continue;
            cat->isLock = false;
            cat->color = Color::White();
            if (board.objectPoolManager) board.objectPoolManager->Despawn(cat->silenceObj);
            cat->silenceObj = nullptr;
        }
}

}  // namespace ww
