// One place on the board for a cat: a make slot of the summoning board or a field slot
// beside the path. A slot is closed (hidden) until it opens; an open, empty field slot
// shows a pulsing outline that invites a cat.
#pragma once

#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/sprite.h"

namespace ww {

class Cat;

class CatSlot : public Sprite {
public:
    static constexpr int kSortingOrder = -30;

    CatSlot(Engine& engine, int slotId, bool fieldSlot, float sideUnits);
    ~CatSlot() override;

    void Open();
    bool IsOpen() const { return Shown(); }

    int id = 0;
    bool isField = false;
    Cat* cat = nullptr;
    Sprite* outlineObj = nullptr;  // field slots only
    Node* lockObj = nullptr;       // the closed slot's look, shown until the slot opens

protected:
    void OnShown() override;

private:
    // From a field slot's first opening on: the outline follows whether a cat stands here.
    Cor OutlineCor();

    Engine& engine_;
    bool outlineChecked_ = false;
};

}  // namespace ww
