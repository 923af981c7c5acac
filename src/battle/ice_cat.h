// The ice cats, cards 8 to 11: they freeze the enemy they hit; the epic and legend ones leave
// it slowed once it thaws.
#pragma once

#include "battle/cat.h"

namespace ww {

class IceCat : public Cat {
public:
    IceCat(Engine& engine, int cardId) : Cat(engine, cardId, kIce) {}

    void Skill(Enemy* enemy) override;
};

}  // namespace ww
