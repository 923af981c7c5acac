// One place on the board for a cat: a make slot of the summoning board or a field slot
// beside the path. A slot is closed (hidden) until it opens; an open, empty field slot
// shows a pulsing outline that invites a cat, unless the tutorial guides the cat elsewhere.
#pragma once

#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/sprite.h"

namespace ww {

class Cat;

class CatSlot : public Sprite {
public:
    static constexpr int kSortingOrder = -30;

    // What the outline shows: a field slot's invitation while it is empty, the tutorial's one
    // place for the cat (empty or not, make slot or field slot), or nothing while the tutorial
    // wants the cat somewhere else.
    enum class Guide { Free, Target, Hidden };

    CatSlot(Engine& engine, int slotId, bool fieldSlot, float sideUnits);
    ~CatSlot() override;

    void Open();
    bool IsOpen() const { return Shown(); }

    int id = 0;
    bool isField = false;
    Cat* cat = nullptr;
    Sprite* outlineObj = nullptr;
    Guide guide = Guide::Free;
    Node* lockObj = nullptr;       // the closed slot's look, shown until the slot opens

protected:
    void OnShown() override;

private:
    // From the slot's first opening on: the outline follows its guide and whether a cat
    // stands here.
    Cor OutlineCor();

    Engine& engine_;
    bool outlineChecked_ = false;
};

}  // namespace ww
