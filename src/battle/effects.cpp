/*
 * Registers the battle's pooled effects by name and puts copies of them on the battlefield.
 * RegisterBattleEffects has to run first, since the show functions ask the pools for a template by
 * the same name. Each shown copy goes into the battle's effect layer, is placed at a world
 * position and, on request, gets a callback that tracks an enemy. Without a game controller or an
 * effect layer nothing is spawned and the caller gets null.
 */
#include "battle/effects.h"

#include <array>
#include <memory>
#include <string>

#include "battle/enemy.h"
#include "core/game_manager.h"
#include "platform/label.h"
#include "platform/stay_ref.h"
#include "ui/fade_text.h"
#include "ui/particle_destroy.h"

namespace ww {

namespace {

// Every pool starts with twenty copies and grows by five.
constexpr PoolSettings kPoolSettings{20, 5, 0};

// The name serves both as the pool's key and as the name given to each copy. It views a string
// literal, so it stays valid for the whole run.
struct NamedLook {
    std::string_view name;
    EffectLook look;
};

// One entry makes one pool. Entries may share pictures, as windEffect and gustEffect do, and still
// have separate pools and looks.
const std::array kLooks{
    NamedLook{"dieEffect", {"Sprite/fx_die_", 1.8f, 0.08f, 1}},
    NamedLook{"clearEffect", {"Sprite/fx_clear_", 3.24f, 0.12f, 2}},
    NamedLook{"fireEffect", {"Sprite/fx_fire_", 1.68f, 0.07f, 1}},
    NamedLook{"poisonEffect", {"Sprite/fx_poison_", 1.26f, 0.1f, 4}},
    NamedLook{"iceEffect", {"Sprite/fx_ice_", 1.44f, 0.08f, 1}},
    NamedLook{"windEffect", {"Sprite/fx_wind_", 1.44f, 0.07f, 2}},
    NamedLook{"lightEffect", {"Sprite/fx_light_", 1.44f, 0.06f, 1}},
    NamedLook{"darkEffect", {"Sprite/fx_dark_", 1.68f, 0.08f, 1}},
    NamedLook{"Silence", {"Sprite/fx_silence_", 1.26f, 0.15f, -1}},
    // The boss skills as they happen.
    NamedLook{"healEffect", {"Sprite/fx_heal_", 3.0f, 0.14f, 1}},
    NamedLook{"callEffect", {"Sprite/fx_call_", 2.2f, 0.12f, 1}},
    NamedLook{"dashEffect", {"Sprite/fx_dash_", 3.0f, 0.07f, 2}},
    NamedLook{"gradeDownEffect", {"Sprite/fx_gradedown_", 2.0f, 0.14f, 2}},
    NamedLook{"gustEffect", {"Sprite/fx_wind_", 3.2f, 0.09f, 2}},
};

std::unique_ptr<Node> MakePlusCashText() {
    auto text = std::make_unique<Label>("plusCashText");
    text->size = {200, 56};
    text->fontSize = 38;
    text->bold = true;
    text->color = Color::Rgb(0xffd93b);
    return text;
}

// The cast also yields null when the name belongs to a pool of another type, such as the text
// labels.
ParticleDestroy* Spawn(std::string_view name) {
    GameManager* game = GameManager::Instance;
    if (!game || !game->battle.effectView) return nullptr;
    return dynamic_cast<ParticleDestroy*>(game->engine.pools.Spawn(name, game->battle.effectView));
}

}  // namespace

void RegisterBattleEffects(Engine& engine) {
    for (const NamedLook& entry : kLooks) {
        // The maker holds its own copy of the entry but only a reference to the engine, so the
        // engine must outlive the template: the pool can call the maker again whenever it grows.
        engine.pools.RegisterTemplate(
            std::string(entry.name),
            [&engine, entry]() -> std::unique_ptr<Node> {
                return std::make_unique<ParticleDestroy>(engine, std::string(entry.name),
                                                         entry.look);
            },
            kPoolSettings);
    }
    engine.pools.RegisterTemplate(
        "FadeText", [&engine] { return std::make_unique<FadeText>(engine, Ease::OutQuad); },
        kPoolSettings);
    // Needs nothing from the engine, so a plain function serves as the maker.
    engine.pools.RegisterTemplate("plusCashText", MakePlusCashText, kPoolSettings);
}

// Names in table order; the two text pools are not among them.
std::vector<std::string_view> BattleEffectNames() {
    std::vector<std::string_view> names;
    for (const NamedLook& entry : kLooks) names.push_back(entry.name);
    return names;
}

// With follow false the effect stays where the enemy stood at this moment, even if the enemy walks
// on or dies.
ParticleDestroy* ShowEffect(std::string_view name, Enemy& enemy, bool follow) {
    ParticleDestroy* effect = Spawn(name);
    if (!effect) return nullptr;
    effect->PlaceAt(enemy.WorldPosition());
    if (follow) {
        // Only this stay of the enemy: one back from the pool as another enemy is not followed.
        effect->follow = [followed = StayRef<Enemy>(&enemy)](Vec3& at) {
            // Looked up afresh on each call, because the enemy can leave play while the effect
            // runs. A false return leaves the position as it was.
            const Enemy* still = followed.Get();
            if (!still) return false;
            at = still->WorldPosition();
            return true;
        };
    }
    return effect;
}

// For effects tied to a place: no enemy is needed, and no follow callback is set here.
ParticleDestroy* ShowEffectAt(std::string_view name, Vec3 world) {
    ParticleDestroy* effect = Spawn(name);
    if (effect) effect->PlaceAt(world);
    return effect;
}

}  // namespace ww
