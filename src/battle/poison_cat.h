// The poison cats, cards 4 to 7: damage that keeps ticking after the hit.
#pragma once

#include "battle/cat.h"

namespace ww {

class PoisonCat : public Cat {
public:
    PoisonCat(Engine& engine, int cardId) : Cat(engine, cardId, kPoison) {}
};

}  // namespace ww
