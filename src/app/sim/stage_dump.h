// The stage flow's part of the runner: in `print state` the stage under way (wave, boss,
// failure), the watch, the five stage boxes, the reward gauge and the boss-fail look; and
// the `stage` command (Runner::Stage, defined beside it).
#pragma once

#include "platform/json.h"

namespace ww {
class GameManager;
}

namespace ww::sim {

Json StageState(const GameManager& game);

}  // namespace ww::sim
