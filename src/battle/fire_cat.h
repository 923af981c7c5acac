// The fire cats, cards 0 to 3: splash damage around the enemy they hit.
#pragma once

#include "battle/cat.h"

namespace ww {

class FireCat : public Cat {
public:
    FireCat(Engine& engine, int cardId) : Cat(engine, cardId, kFire) {}
};

}  // namespace ww
