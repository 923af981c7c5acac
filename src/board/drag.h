// The finger on the board, stepped once a frame by the controller.
#pragma once

namespace ww {

class GameManager;

// The frame's touch: carries the lifted cat, or picks one up on a fresh touch while no panel
// pauses the game and the finger is not over the interface; the summon button's mask follows
// the cash.
void BoardUpdate(GameManager& gm);

}  // namespace ww
