// What the board keeps while the game runs: its world root with the chapter's layout and the
// cat container; the slots in opening order (allSlots: make slots, then field slots); the
// cats in play and the template of every cat card; the pools; the drag, summon and merge
// state with its scales, colours and easings; the merge boost flag and the deck changes under
// way.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/easing.h"
#include "platform/math.h"
#include "platform/sequencer.h"

namespace ww {

class Cat;
class CatSlot;
class Image;
class Map;
class Node;
class ObjectPoolManager;

struct BoardState {
    Node* boardView = nullptr;
    Map* map = nullptr;
    std::string mapProblem;  // why the chapter's own layout is not the one shown, if it is not
    std::vector<Vec3> moveList;
    std::vector<CatSlot*> makeSlots;
    std::vector<CatSlot*> fieldSlots;
    std::vector<CatSlot*> allSlots;
    Node* catView = nullptr;
    std::vector<Cat*> makeCats;
    std::vector<std::unique_ptr<Cat>> allCats;
    std::unique_ptr<ObjectPoolManager> objectPoolManager;
    Cat* selectCat1 = nullptr;
    Image* recycle = nullptr;
    Image* makeMaskObj = nullptr;
    // The animation scales and the pick-up mask of the "Cat" layer.
    Vec3 makeVector;
    Vec3 bigVector;
    Vec3 smallVector;
    LayerMask mask{};
    Color greyColor{0.42f, 0.42f, 0.46f, 1};
    // By element number: none, fire, poison, ice, wind, electric, dark.
    std::array<Color, 7> typeColors{Color::Rgb(0xbdbdbd), Color::Rgb(0xff6b3d),
                                    Color::Rgb(0x8bd346), Color::Rgb(0x5ec8f2),
                                    Color::Rgb(0x7fe0c2), Color::Rgb(0xffd93b),
                                    Color::Rgb(0x8a5cf0)};
    Ease unionEase = Ease::InBack;
    Ease unionScaleEase = Ease::OutBack;
    bool autoMerge = false;
    std::array<CorHandle, 4> catChangeRoutine{};
};

}  // namespace ww
