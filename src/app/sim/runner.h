// The headless runner: runs the real game without a window at a fixed 1/60 s frame, driven
// by a scenario script. Tests, tools and people use it to play the game end to end.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/sim/script.h"
#include "core/game_scene.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/json.h"

namespace ww::sim {

class Runner {
public:
    static constexpr int kExpectFailed = 1;
    static constexpr int kBadLine = 2;

    // `scriptFolder` is where relative paths in the script (savefile) are looked up first.
    Runner(std::filesystem::path dataFolder, std::filesystem::path scriptFolder, std::ostream& out,
           std::ostream& err);
    ~Runner();

    // Runs every line; 0 when all ran, kExpectFailed on a failed expectation, kBadLine on a
    // line that cannot run (its line number and reason go to `err`).
    int Run(const ParsedScript& script);

    // Runs one line as Run would; an empty string when it ran, else why it could not
    // (`status` is then kExpectFailed or 0 for a line that cannot run).
    std::string RunLine(const ScriptLine& line, int& status) { return Execute(line, status); }

    // Advances the game by whole frames of 1/60 s; `afterFrame`, when set, runs after each.
    void Frames(int count);
    std::function<void()> afterFrame;

    // The documents `print` and `expect` read.
    Json State() const;
    Json Record() const;
    Json Nodes() const;
    Json Sounds();
    // Every slot of the board in list order (make slots, then field slots) with its cat.
    Json Board() const;
    // The enemies in play, by pool entry, with their hit points, place and effects.
    Json Enemies() const;

    Engine& GetEngine() { return *engine_; }
    GameScene& Scene() { return *scene_; }
    const HeadlessDevice& Device() const { return device_; }

private:
    // Runs one line; an empty string when it ran, else why it could not.
    std::string Execute(const ScriptLine& line, int& status);
    std::string Tap(const std::string& name);
    // `report saves`: from now on every save that reached the disk prints a line
    // {"saved":N,"stage":..,"cash":..,"star":..,"diamond":..,"rebirthCnt":..}, N counting from 1.
    void ReportSaves();
    // `debug wave COUNT HP TYPE`, `debug boss TYPE HP` (battle_commands.cpp).
    std::string Debug(const std::vector<std::string>& args);
    // `stage kill|clear|fail`: the stage's enemies die, or the stage clears or fails at once
    // (stage_dump.cpp).
    std::string Stage(const std::string& what);
    // `gift ufo`: the gift UFO sets off, as a kill's 1-in-200 roll past stage 5 sends it.
    std::string Gift(const std::string& what);
    // `touch X Y`: down and up at a point of the 1080x1920 canvas (y up), over whatever is there.
    std::string Touch(const std::string& x, const std::string& y);
    // `ads NETWORK ready|unready|skip|watch|fail`, `ads sequence NAME|N`, `ads show LABEL`.
    std::string Ads(const std::string& what, const std::string& how);
    // The slot of the current layout whose id the text names (the N of "slot:N"), or null.
    const Node* FindSlot(const std::string& id) const;
    std::string Drag(const std::string& from, const std::string& to);
    std::string SetRecordValue(const std::string& path, const std::string& value);
    std::string Print(const std::string& what);
    std::string Expect(const ScriptLine& line, int& status);
    // The value a `print` or `expect` path names, or why there is none.
    std::string Lookup(const std::string& path, Json& value);

    std::filesystem::path dataFolder_;
    std::filesystem::path scriptFolder_;
    std::ostream& out_;
    std::ostream& err_;
    HeadlessDevice device_;
    RecordingAudio audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GameScene> scene_;
    Json soundsSincePrint_ = Json::array();
    // The labels of `ads show` requests, in the order their rewards were paid.
    Json adRewards_ = Json::array();
    std::string lastScene_ = "none";
    long long savesReported_ = 0;
};

}  // namespace ww::sim
