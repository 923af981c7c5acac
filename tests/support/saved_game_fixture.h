// The real game started headless on a record saved in a data folder of its own, with the
// device clock on a fixed morning and time in whole frames of 1/60 s. The board, enemy and
// stage fixtures build on it with the helpers of their own folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_scene.h"
#include "core/save_file.h"
#include "platform/file_io.h"
#include "platform/layer.h"
#include "platform/support/temp_folder.h"

namespace ww {

class SavedGameTest : public ::testing::Test {
protected:
    SavedGameTest() { device.SetClock({2026, 12, 24, 9, 30, 0}); }

    // A record saved at `stage` by this version of the game.
    MyInfo Saved(int stage) const {
        MyInfo info = StartingRecord();
        info.Version = device.Version();
        info.stage = stage;
        return info;
    }
    static void Put(MyInfo& info, int slot, int card, int grade) {
        info.slotDatas[slot] = SlotData(slot, 1, card, grade);
    }

    // Saves `info` and opens the game on it.
    GameManager& Open(const MyInfo& info) {
        EXPECT_TRUE(WriteSaveFile(data.Path() / kSaveFileName, info));
        return Open();
    }
    // Opens the game on what the data folder holds; the sounds of the start-up are dropped.
    GameManager& Open() {
        scene.Open();
        Frames(1);
        game = scene.Manager();
        audio.TakePlayed();
        return *game;
    }
    // The game as the next launch finds it: saved, closed and opened again.
    void Restart() {
        scene.Quit();
        scene.Open();
        Frames(1);
        game = scene.Manager();
    }

    // Pauses the game as any open panel does, with a plain panel of the tests' own that
    // nothing in the game opens or closes; Release closes it again at once.
    Panel& Hold() {
        if (holdLife_.expired()) {  // one for each game scene
            holdPanel_ = &game->panels.Add<Panel>(*game->home.panelLayer, "HoldPanel", engine);
            holdLife_ = holdPanel_->LifeToken();
        }
        holdPanel_->Show();
        return *holdPanel_;
    }
    void Release() {
        if (!holdLife_.expired()) holdPanel_->Hide();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            device.Advance(FrameClock::kFixedStep);
            engine.RunFrame(FrameClock::kFixedStep);
        }
    }
    // The whole frames nearest to `seconds` from now.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FrameClock::kFixedStep + 0.5)); }

    MyInfo ReadSave() const {
        const auto text = ReadWholeFile(data.Path() / kSaveFileName);
        DecodeResult decoded = DecodeSaveText(text.value_or(""));
        EXPECT_TRUE(decoded.record.has_value()) << decoded.error;
        return decoded.record.value_or(MyInfo{});
    }
    // The effects played since the last call, by name.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& played : audio.TakePlayed()) names.push_back(played.name);
        return names;
    }

    TempFolder data;
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio};
    GameScene scene{engine};
    GameManager* game = nullptr;

private:
    Panel* holdPanel_ = nullptr;
    std::weak_ptr<const bool> holdLife_;
};

}  // namespace ww
