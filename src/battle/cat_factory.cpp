/*
 * Turns a card id into a new, still hidden cat of its element's class, four ids to a class.
 */
#include "battle/cat_factory.h"

#include "battle/dark_cat.h"
#include "battle/electric_cat.h"
#include "battle/fire_cat.h"
#include "battle/ice_cat.h"
#include "battle/poison_cat.h"
#include "battle/wind_cat.h"

namespace ww {

std::unique_ptr<Cat> MakeCat(Engine& engine, int cardId) {
    // Dividing -1 to -3 by 4 truncates to 0 and would make a fire cat, so negatives are sent to
    // the null case; 13 gives 3, a wind cat.
    switch (cardId < 0 ? -1 : cardId / 4) {
        case 0: return std::make_unique<FireCat>(engine, cardId);
        case 1: return std::make_unique<PoisonCat>(engine, cardId);
        case 2: return std::make_unique<IceCat>(engine, cardId);
        case 3: return std::make_unique<WindCat>(engine, cardId);
        case 4: return std::make_unique<ElectricCat>(engine, cardId);
        case 5: return std::make_unique<DarkCat>(engine, cardId);
        default: return nullptr;
    }
}

}  // namespace ww
