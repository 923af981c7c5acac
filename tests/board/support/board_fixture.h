// A game started on a chosen record, with the finger on the real touch path: the helpers
// name slots by id and drag between them as a player would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cat.h"
#include "board/cat_slot.h"
#include "core/game_scene.h"
#include "core/save_file.h"
#include "platform/file_io.h"
#include "platform/support/temp_folder.h"
#include "ui/object_pool_manager.h"

namespace ww {

class BoardTest : public ::testing::Test {
protected:
    BoardTest() { device.SetClock({2026, 12, 24, 9, 30, 0}); }

    // A record saved at `stage`: past the first run's start-over, so it is kept at launch.
    MyInfo Saved(int stage = 10) const {
        MyInfo info = StartingRecord();
        info.Version = device.Version();
        info.stage = stage;
        info.cash = 1000;
        return info;
    }
    static void Put(MyInfo& info, int slot, int card, int grade) {
        info.slotDatas[slot] = SlotData(slot, 1, card, grade);
    }

    GameManager& Open(const MyInfo& info) {
        EXPECT_TRUE(WriteSaveFile(data.Path() / "myinfo.txt", info));
        return Open();
    }
    GameManager& Open() {
        scene.Open();
        Frames(1);
        game = scene.Manager();
        audio.TakePlayed();
        return *game;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            device.Advance(FrameClock::kFixedStep);
            engine.RunFrame(FrameClock::kFixedStep);
        }
    }
    void Wait(double seconds) {
        Frames(static_cast<int>(seconds / FrameClock::kFixedStep + 0.999));
    }

    CatSlot* Slot(int id) const {
        for (CatSlot* slot : game->allSlots)
            if (slot->id == id) return slot;
        ADD_FAILURE() << "no slot " << id;
        return game->allSlots.front();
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
    // Touches down on a slot and holds the cat there.
    void Lift(int slot) {
        engine.input.TouchDown(SlotPx(slot));
        Frames(1);
    }

    MyInfo ReadSave() const {
        const auto text = ReadWholeFile(data.Path() / "myinfo.txt");
        DecodeResult decoded = DecodeSaveText(text.value_or(""));
        EXPECT_TRUE(decoded.record.has_value()) << decoded.error;
        return decoded.record.value_or(MyInfo{});
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& played : audio.TakePlayed()) names.push_back(played.name);
        return names;
    }
    // Card and grade on each slot, -1 for none: the board at a glance.
    std::vector<std::pair<int, int>> BoardCats() const {
        std::vector<std::pair<int, int>> cats;
        for (const CatSlot* slot : game->allSlots)
            cats.emplace_back(slot->cat ? slot->cat->id : -1, slot->cat ? slot->cat->Grade() : -1);
        return cats;
    }

    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
    GameScene scene{engine};
    GameManager* game = nullptr;
};

}  // namespace ww
