// One chapter's board in the world, built from its layout: the ground, the enemy path with
// the gate at its end, the summoning board's area and every slot, closed. Loading another
// chapter destroys this node and everything on it.
#pragma once

#include <vector>

#include "board/map_layout.h"
#include "platform/engine.h"
#include "platform/node.h"

namespace ww {

class CatSlot;

class Map : public Node {
public:
    Map(Engine& engine, const MapLayout& layout);

    std::vector<Vec3> moveList;
    std::vector<CatSlot*> makeSlots;   // in opening order
    std::vector<CatSlot*> fieldSlots;  // in opening order
    Node* endPos = nullptr;            // tagged "EndPos": an enemy touching it fails the stage
};

}  // namespace ww
