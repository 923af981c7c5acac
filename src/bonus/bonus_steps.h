// The bonus folder's own steps of the controller, included only by the bonus folder's files.
#pragma once

#include "platform/coroutine.h"

namespace ww {

class GameManager;
struct BonusState;

// Double cash in force (boost 0), from its button's time.
void CashBoostOn(BonusState& bonus);
// The daily reset at each coming midnight of the game's clock, run from the return check on.
Cor MidnightCor(GameManager& gm);

}  // namespace ww
