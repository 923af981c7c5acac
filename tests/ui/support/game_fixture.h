// The real game on a small assets folder of its own, driven frame by frame: every language
// table holds entries that read "<Language>:<group><index>", and the only sounds are the
// click and the reward chime. Tests so never depend on the wording of the shipped tables.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/game_scene.h"
#include "platform/support/temp_folder.h"

namespace ww {

class GameFixture {
public:
    GameFixture() {
        scene.Open();
        Frames(1);
        game = scene.Manager();
        game->myInfo.stage = 10;  // past the first run's closed top bar
    }

    // What the fixture's table of `language` holds at group[index].
    static std::string Entry(std::string_view language, std::string_view group, int index) {
        return std::string(language) + ":" + std::string(group) + std::to_string(index);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(FrameClock::kFixedStep);
    }
    // A touch down and up at `point` of the canvas, one frame each.
    void TapAt(Vec2 point) {
        engine.input.TouchDown(point);
        engine.input.TouchUp(point);
        Frames(2);
    }
    void Tap(const Node& node) { TapAt(engine.scene.CentreOf(node)); }
    // How often `name` was played since the last call.
    int Played(std::string_view name) {
        int count = 0;
        for (const auto& played : audio.TakePlayed()) count += played.name == name;
        return count;
    }
    // The game as the next launch finds it: saved, closed and opened again.
    void Restart() {
        scene.Quit();
        scene.Open();
        Frames(1);
        game = scene.Manager();
    }

    TempFolder data;
    std::filesystem::path assets = WriteAssets(data / "assets");
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio, assets};
    GameScene scene{engine};
    GameManager* game = nullptr;

private:
    static std::filesystem::path WriteAssets(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "Text");
        std::filesystem::create_directories(folder / "config");
        std::ofstream(folder / "config" / "audio.json")
            << R"({"effects": ["Button", "ShopValue"], "music": "BGM"})";
        for (std::string_view language : kLanguageTableNames) {
            std::ofstream table(folder / "Text" / (std::string(language) + ".json"));
            table << "{";
            const char* separator = "";
            for (std::string_view group :
                 {"cat", "shop", "upgrade", "tutorial", "other", "chapter"}) {
                table << separator << '"' << group << "\": [";
                for (int i = 0; i < 40; ++i)
                    table << (i ? ", \"" : "\"") << Entry(language, group, i) << '"';
                table << "]";
                separator = ", ";
            }
            table << "}";
        }
        return folder;
    }
};

}  // namespace ww
