// The stage flow's part of the main screen: building the stage boxes, the reward gauge and
// the boss-fight button once, and the looks they start with.
#pragma once

namespace ww {

class GameManager;
class Node;

// The five stage boxes, the reward gauge, the boss-fight button with its light and the
// failure flash, on the main screen.
void BuildStageScreen(GameManager& gm, Node& screen);
// Start-up: the background, the boxes of the current group, the boss-fail look and the
// current stage's box.
void StageScreenStartUp(GameManager& gm);
// The gauge as the current stage's place in its group leaves it (at start-up and after a
// rebirth).
void SetRewardGauge(GameManager& gm);

}  // namespace ww
