// The battle's pooled effects and floating texts: their templates, and showing one at an enemy,
// at a point of the world or following an enemy until it leaves play. Element skills, deaths,
// the silence mark and stage clears all go through here.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"

namespace ww {

class Enemy;
class ParticleDestroy;

// Registers the templates: "FadeText", "plusCashText", "dieEffect", "clearEffect", the six
// element effects ("fireEffect", "poisonEffect", "iceEffect", "windEffect", "lightEffect",
// "darkEffect"), the endless "Silence" and the boss skills' "healEffect", "callEffect",
// "dashEffect", "gradeDownEffect" and "gustEffect".
void RegisterBattleEffects(Engine& engine);
// The names of the pooled effects above, without the floating texts.
std::vector<std::string_view> BattleEffectNames();

// The effect `name` over the enemy; with `follow` it moves with the enemy and ends early when
// the enemy leaves play. Null when there is no game or no such effect.
ParticleDestroy* ShowEffect(std::string_view name, Enemy& enemy, bool follow);
// The effect `name` at a point of the world.
ParticleDestroy* ShowEffectAt(std::string_view name, Vec3 world);

}  // namespace ww
