// The wind cats, cards 12 to 15: the quickest shooters, sometimes hitting twice.
#pragma once

#include "battle/cat.h"

namespace ww {

class WindCat : public Cat {
public:
    WindCat(Engine& engine, int cardId) : Cat(engine, cardId, kWind) {}
};

}  // namespace ww
