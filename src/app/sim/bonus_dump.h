// The boosts' and gifts' part of the runner's `print state`: each boost's time, countdown and
// flag, the gift UFO's flight, the gift panel's offer and the advertisement count. The
// runner's `gift` command is defined beside them.
#pragma once

#include "platform/json.h"

namespace ww {
class GameManager;
}

namespace ww::sim {

Json BoostState(const GameManager& game);
Json GiftState(const GameManager& game);

}  // namespace ww::sim
