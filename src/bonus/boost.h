// The boosts' start-up, run once the controller's start-up steps are done.
#pragma once

namespace ww {

class GameManager;

// The one-second clock starts, and the boosts resume where they stopped.
void StartBoosts(GameManager& gm);

}  // namespace ww
