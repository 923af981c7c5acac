// The wind cats, cards 12 to 15: the quickest shooters (their skill value adds to the attack
// rate); the epic and legend ones sometimes hit twice.
#pragma once

#include "battle/cat.h"

namespace ww {

class WindCat : public Cat {
public:
    WindCat(Engine& engine, int cardId) : Cat(engine, cardId, kWind) {}

    void Skill(Enemy* enemy) override;
};

}  // namespace ww
