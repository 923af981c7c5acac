// The electric cats, cards 16 to 19: their hits chain on to the enemies right behind; the
// epic and legend ones stun every enemy of the chain.
#pragma once

#include "battle/cat.h"

namespace ww {

class ElectricCat : public Cat {
public:
    ElectricCat(Engine& engine, int cardId) : Cat(engine, cardId, kElectric) {}

    void Skill(Enemy* enemy) override;
};

}  // namespace ww
