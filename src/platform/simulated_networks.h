// The desktop and the browser have no advertisement networks: simulated ones stand in, set
// up from config/simulated_ads.json so a player can watch, skip or miss a video. A network
// missing from the file, or a flag of the wrong kind, is left unready or off.
#pragma once

#include "platform/engine.h"

namespace ww {

void AddSimulatedNetworks(Engine& engine);

}  // namespace ww
