// The poison cats, cards 4 to 7: damage that keeps ticking after the hit; the epic and legend
// ones splash it onto the enemies nearby and poison them too.
#pragma once

#include "battle/cat.h"

namespace ww {

class PoisonCat : public Cat {
public:
    PoisonCat(Engine& engine, int cardId) : Cat(engine, cardId, kPoison) {}

    void Skill(Enemy* enemy) override;
};

}  // namespace ww
