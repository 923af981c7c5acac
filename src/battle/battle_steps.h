// The battle folder's own steps on the controller, shared by several of its files; only the
// battle folder's files include this header.
#pragma once

#include "platform/math.h"

namespace ww {

class GameManager;
struct BoardState;
struct StageState;

// A killed ordinary enemy's reward: its cash, floating up from `position`, and now and then
// the gift UFO (battle/enemy_pool.cpp).
void EnemyDie(GameManager& gm, Vec3 position);
// The silenced cats' release, when the ice boss leaves play (battle/boss_skills.cpp).
void CatsUnLock(BoardState& board);

// The stage screen's parts (battle/stage_screen.cpp, battle/stage_flow.cpp): the gauge's look
// (0 stars, 1 boss box, 2 chapter box), the current stage's box lit, and the boss-fail mode
// on screen with the fight button that leaves it.
void SetRewardLook(StageState& stage, int look);
void MarkCurrentStage(GameManager& gm);
void ShowBossFail(GameManager& gm, bool shown);
void BossFightBtnClick(GameManager& gm);

}  // namespace ww
