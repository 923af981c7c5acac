// Debug builds only: a row of buttons over the top of the board that clear or fail the stage
// at once, run the game three times as fast, pay cash, show a field slot, and jump to the
// stage typed in the box. The runner and the tests press them too.
#pragma once

namespace ww {

class GameManager;
class Node;

void BuildStageDebug(GameManager& gm, Node& screen);
void StageClearBtnClick(GameManager& gm);
void StageFailBtnClick(GameManager& gm);
void X3BtnClick(GameManager& gm);
void EnergyBtnClick(GameManager& gm);
// Shows the first closed field slot of the map without counting it as opened.
void fieldBtnClick(GameManager& gm);
// Jumps to the typed stage (a whole number from 1 on); the running stage goes on as it was.
void stageMove(GameManager& gm);

}  // namespace ww
