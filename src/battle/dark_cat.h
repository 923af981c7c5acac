// The dark cats, cards 20 to 23: a small chance to fell an enemy at once; the epic and legend
// ones slow what survives.
#pragma once

#include "battle/cat.h"

namespace ww {

class DarkCat : public Cat {
public:
    DarkCat(Engine& engine, int cardId) : Cat(engine, cardId, kDark) {}

    void Skill(Enemy* enemy) override;
};

}  // namespace ww
