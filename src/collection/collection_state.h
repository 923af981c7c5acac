// What the collection keeps while the game runs: its screen, the pop-up for a cat met on the
// way, and the collection button's badge for cards the player has not looked at yet.
#pragma once

namespace ww {

class CatPanel;
class Image;
class NewCatPanel;

struct CollectionState {
    CatPanel* catPanel = nullptr;
    NewCatPanel* newCatPanel = nullptr;
    Image* catNewImage = nullptr;
};

}  // namespace ww
