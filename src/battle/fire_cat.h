// The fire cats, cards 0 to 3: splash damage around the enemy they hit; the epic and legend
// ones also stun everything the splash reaches.
#pragma once

#include "battle/cat.h"

namespace ww {

class FireCat : public Cat {
public:
    FireCat(Engine& engine, int cardId) : Cat(engine, cardId, kFire) {}

    void Skill(Enemy* enemy) override;
};

}  // namespace ww
