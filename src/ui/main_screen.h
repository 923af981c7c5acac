// The main screen's frame, built once when the controller is made: the top bar with the
// counters and the buttons to the main panels, the summon button, and the layer the pop-up
// panels open on.
#pragma once

namespace ww {

class GameManager;

void BuildMainScreen(GameManager& gm);

}  // namespace ww
