// The return gift's and the daily shop's part of the runner's `print state`: the gift on offer,
// the game's clock and its midnight reset, and the daily page with its refill cool-down.
#pragma once

#include "platform/json.h"

namespace ww {
class GameManager;
}

namespace ww::sim {

Json ReturnState(const GameManager& game);
Json DayShopState(const GameManager& game);

}  // namespace ww::sim
