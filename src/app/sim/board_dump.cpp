// The runner's `print board` and its `slot:N` names: the board as the controller holds it.
#include <cstdlib>

#include "app/sim/runner.h"
#include "battle/cat.h"
#include "board/cat_slot.h"

namespace ww::sim {

Json Runner::Board() const {
    Json slots = Json::array();
    const GameManager* game = scene_->Manager();
    if (!game) return slots;
    for (const CatSlot* slot : game->board.allSlots) {
        Json cat;  // null for an empty slot
        if (const Cat* standing = slot->cat)
            cat = {{"card", standing->id},
                   {"grade", standing->Grade()},
                   {"damage", standing->damage.ToString()}};
        slots.push_back(
            {{"slot", slot->id}, {"field", slot->isField}, {"open", slot->IsOpen()}, {"cat", cat}});
    }
    return slots;
}

const Node* Runner::FindSlot(const std::string& id) const {
    const GameManager* game = scene_->Manager();
    char* end = nullptr;
    const long wanted = std::strtol(id.c_str(), &end, 10);
    if (!game || id.empty() || *end != '\0') return nullptr;
    for (const CatSlot* slot : game->board.allSlots)
        if (slot->id == wanted) return slot;
    return nullptr;
}

}  // namespace ww::sim
