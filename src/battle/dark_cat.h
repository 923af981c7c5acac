// The dark cats, cards 20 to 23: a small chance to fell an enemy at once.
#pragma once

#include "battle/cat.h"

namespace ww {

class DarkCat : public Cat {
public:
    DarkCat(Engine& engine, int cardId) : Cat(engine, cardId, kDark) {}
};

}  // namespace ww
