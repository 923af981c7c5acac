// A game started on a chosen record, with the finger on the real touch path: the helpers
// name slots by id, drag between them and tap buttons as a player would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cat.h"
#include "board/cat_slot.h"
#include "platform/button.h"
#include "platform/file_io.h"
#include "support/saved_game_fixture.h"
#include "ui/object_pool_manager.h"

namespace ww {

class BoardTest : public SavedGameTest {
protected:
    // A record saved at `stage`: past the first run's start-over, so it is kept at launch.
    MyInfo Saved(int stage = 10) const {
        MyInfo info = SavedGameTest::Saved(stage);
        info.cash = 1000;
        return info;
    }

    // At least `seconds` from now, in whole frames.
    void Wait(double seconds) {
        Frames(static_cast<int>(seconds / FrameClock::kFixedStep + 0.999));
    }

    CatSlot* Slot(int id) const {
        for (CatSlot* slot : game->board.allSlots)
            if (slot->id == id) return slot;
        ADD_FAILURE() << "no slot " << id;
        return game->board.allSlots.front();
    }
    Cat* CatOn(int id) const { return Slot(id)->cat; }
    Vec2 PixelOf(Vec3 world) const { return engine.scene.camera.WorldToScreen(world); }
    Vec2 SlotPx(int id) const { return PixelOf(Slot(id)->WorldPosition()); }

    // Down, eight moves and up, a frame each, as the runner drags.
    void Drag(Vec2 from, Vec2 to) {
        engine.input.TouchDown(from);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            engine.input.TouchMove(from + (to - from) * (static_cast<float>(i) / 8));
            Frames(1);
        }
        engine.input.TouchUp(to);
        Frames(1);
    }
    void DragSlots(int from, int to) { Drag(SlotPx(from), SlotPx(to)); }
    // A touch down and up at the centre of `node`, then two frames.
    void Tap(const Node& node) {
        const Vec2 at = engine.scene.CentreOf(node);
        engine.input.TouchDown(at);
        engine.input.TouchUp(at);
        Frames(2);
    }
    void TapSummon() { Tap(*game->home.makeBtn); }
    // Touches down on a slot and holds the cat there.
    void Lift(int slot) {
        engine.input.TouchDown(SlotPx(slot));
        Frames(1);
    }

    // Card and grade on each slot, -1 for none: the board at a glance.
    std::vector<std::pair<int, int>> BoardCats() const {
        std::vector<std::pair<int, int>> cats;
        for (const CatSlot* slot : game->board.allSlots)
            cats.emplace_back(slot->cat ? slot->cat->id : -1, slot->cat ? slot->cat->Grade() : -1);
        return cats;
    }
};

}  // namespace ww
