// Makes the cat of a card: the element's class (card id ÷ 4 in the order fire, poison, ice,
// wind, electric, dark) with the card's pictures.
#pragma once

#include <memory>

#include "battle/cat.h"

namespace ww {

inline constexpr int kCatCardCount = 24;  // cards 0-23 are cats

// Null for an id that is not a cat card (0-23).
std::unique_ptr<Cat> MakeCat(Engine& engine, int cardId);

}  // namespace ww
