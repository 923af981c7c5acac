// The shop's part of the runner's `print state`: the page on show, the free box's cool-down
// and the shop badge, the confirmation and the reveal card, and the background in use.
#pragma once

#include "platform/json.h"

namespace ww {
class GameManager;
}

namespace ww::sim {

Json ShopState(const GameManager& game);

}  // namespace ww::sim
