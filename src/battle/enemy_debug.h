// Debug sends for trying fights by hand and in scripts: a wave of ordinary enemies of one
// element, or the boss, with the hit points asked for. Debug builds also show a row of
// buttons for them over the board.
#pragma once

namespace ww {

class BigInteger;
class GameManager;
class Node;

void BuildBattleDebug(GameManager& gm, Node& screen);
// `count` ordinary enemies of element `type` with `hp`, one per 0.5 s.
void DebugWave(GameManager& gm, int count, const BigInteger& hp, int type);
// The boss of element `type` with `hp`, at once.
void DebugBoss(GameManager& gm, int type, const BigInteger& hp);

}  // namespace ww
