// The pool behind the floating cash amounts: its limit bounds how many amounts float at once,
// and cash that finds no free text is paid at once without its animation. The effects' layer
// is built with the main screen.
#pragma once

#include <string_view>

#include "platform/object_pool.h"

namespace ww {

class GameManager;
class Node;

void BuildCurrencyEffects(GameManager& gm, Node& screen);

inline constexpr std::string_view kCashTextTemplate = "CashGainText";
inline constexpr PoolSettings kCashTextPool{.preload = 20, .grow = 5, .max = 40};

}  // namespace ww
