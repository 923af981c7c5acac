// The game with one of its files deleted or damaged: it names the file on standard error and
// on the notice banner, falls back on what it can do without it, and keeps running through a
// few hundred monkey events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/sim/monkey.h"
#include "app/sim/runner.h"
#include "platform/file_io.h"
#include "platform/support/special_files.h"
#include "platform/utf8.h"
#include "platform/support/temp_folder.h"
#include "ui/text_manager.h"

namespace ww {
namespace {

// NotUtf8 holds bytes that are no text where the parser stops, so its message quotes them.
enum class Damage { Delete, CutInHalf, NotAnObject, NotUtf8, Pipe, Huge, Deep };

// A copy of the game's assets with one file damaged, used by the runners made while it lives.
class DamagedAssets {
public:
    DamagedAssets(const std::string& file, Damage damage) {
        std::filesystem::copy(std::filesystem::path(WHISKERWALL_SOURCE_DIR) / "assets", folder_,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path path = folder_ / file;
        const std::string text = ReadWholeFile(path).value_or("");
        if (damage == Damage::Delete) std::filesystem::remove(path);
        if (damage == Damage::CutInHalf) std::ofstream(path) << text.substr(0, text.size() / 2);
        if (damage == Damage::NotAnObject) std::ofstream(path) << "[1, 2, 3]";
        if (damage == Damage::NotUtf8) std::ofstream(path) << "{\"cat\": [\xff\xfe\xc0]}";
        if (damage == Damage::Deep)
            std::ofstream(path) << "{\"cat\": " << std::string(200000, '[')
                                << std::string(200000, ']') << "}";
        if (damage == Damage::Pipe || damage == Damage::Huge) {
            std::filesystem::remove(path);
            MakeSpecialFile(path, damage == Damage::Pipe ? SpecialFile::Pipe : SpecialFile::Huge);
        }
        ::setenv("WHISKERWALL_ASSETS", folder_.c_str(), 1);
    }
    ~DamagedAssets() { ::unsetenv("WHISKERWALL_ASSETS"); }

private:
    TempFolder temp_;
    std::filesystem::path folder_ = temp_ / "assets";
};

TEST(DamagedAssets, EachIsNamedAndTheGameKeepsRunning) {
    const struct {
        const char* file;
        Damage damage;
        const char* language;  // the device's
        const char* setUp;     // record values that reach the state reading the file
        const char* told;    // the problem as the game names it
    } cases[] = {
        {"Text/English.json", Damage::Delete, "English", "", "Text/English.json is missing"},
        {"Text/Korean.json", Damage::Delete, "Korean", "", "Text/Korean.json is missing"},
        {"Text/Japanese.json", Damage::CutInHalf, "Japanese", "",
         "Text/Japanese.json is damaged: parse error"},
        {"Map/0.json", Damage::CutInHalf, "English", "",
         "Map/0.json is damaged: not a JSON object"},
        {"Map/2.json", Damage::Delete, "English",
         "set stage 120\nset maxStage 120\nset chapter 2\n", "Map/2.json is missing"},
        {"config/audio.json", Damage::CutInHalf, "English", "",
         "config/audio.json is damaged: parse error"},
        {"config/ads.json", Damage::NotAnObject, "English", "",
         "config/ads.json is damaged: not a JSON object"},
        {"config/boxes.json", Damage::Delete, "English", "", "config/boxes.json is missing"},
        {"config/deployment.json", Damage::CutInHalf, "English", "",
         "config/deployment.json is damaged"},
        {"config/shop.json", Damage::NotAnObject, "English", "",
         "config/shop.json is damaged: not a JSON object"},
        {"config/balance.json", Damage::Delete, "English", "", "config/balance.json is missing"},
        {"config/backgrounds.json", Damage::CutInHalf, "English", "",
         "config/backgrounds.json is damaged"},
        {"Text/English.json", Damage::NotUtf8, "English", "",
         "Text/English.json is damaged: parse error"},
        {"Text/Korean.json", Damage::Pipe, "Korean", "", "Text/Korean.json is not a regular file"},
        {"Text/English.json", Damage::Deep, "English", "",
         "Text/English.json is damaged: nested deeper than 16 levels"},
        {"config/shop.json", Damage::Huge, "English", "", "config/shop.json is larger than 4 MB"},
        {"Map/0.json", Damage::Pipe, "English", "", "Map/0.json is not a regular file"},
        {"config/balance.json", Damage::Deep, "English", "", "config/balance.json is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const DamagedAssets assets(c.file, c.damage);
        TempFolder data;
        std::ostringstream out, err;
        testing::internal::CaptureStderr();
        int status = 0, monkey = 0;
        std::string told;
        {
            sim::Runner runner(data.Path(), data.Path(), out, err);
            status = runner.Run(sim::ParseScript(std::string("language ") + c.language +
                                                 "\nstart\n" + c.setUp +
                                                 "restart\nframes 30\nprint state.notice\n"
                                                 "print state.assetProblems\n"));
            // Then a few hundred random events on every screen, the invariants held throughout.
            monkey = sim::Monkey(runner, 2, err).Run(400);
            EXPECT_TRUE(runner.Scene().IsOpen());
            const Json state = runner.State();
            for (const Json& problem : state["assetProblems"])
                told += problem.get<std::string>() + "\n";
        }
        const std::string stderrText = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_EQ(monkey, 0) << err.str();
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // One clear line on standard error names the file, once however often it is asked for.
        const std::string line = std::string("whiskerwall: game file \"") + c.file + "\" ";
        EXPECT_NE(stderrText.find(line), std::string::npos) << stderrText;
        EXPECT_EQ(stderrText.find(line), stderrText.rfind(line)) << stderrText;
        // The banner names the file on the first screen.
        EXPECT_NE(out.str().find(c.file), std::string::npos) << out.str();
        EXPECT_TRUE(IsValidUtf8(out.str()));
        EXPECT_TRUE(IsValidUtf8(stderrText));
    }
}

// With no map file the game can read, the board built into it is played: chapter 0's.
TEST(DamagedAssets, WithoutAnyMapTheBuiltInBoardIsPlayed) {
    const DamagedAssets assets("Map/0.json", Damage::Delete);
    std::filesystem::remove(std::filesystem::path(std::getenv("WHISKERWALL_ASSETS")) / "Map" /
                            "3.json");
    TempFolder data;
    std::ostringstream out, err;
    testing::internal::CaptureStderr();
    sim::Runner runner(data.Path(), data.Path(), out, err);
    const std::string script =
        "start\nset stage 250\nset maxStage 250\nset chapter 3\nset cash 1000\nrestart\n"
        "frames 30\ntap makeBtn\nwait 0.2\ndrag slot:0 slot:15\nframes 5\n";
    ASSERT_EQ(runner.Run(sim::ParseScript(script)), 0) << err.str();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("game file \"Map/3.json\" is missing"), std::string::npos);
    EXPECT_NE(stderrText.find("game file \"Map/0.json\" is missing"), std::string::npos);
    EXPECT_EQ(runner.State()["mapProblem"],
              "Map/3: missing; Map/0: missing; the built-in board is used");
    const Json board = runner.Board();
    ASSERT_EQ(board.size(), 27u);
    EXPECT_TRUE(board[15]["open"].get<bool>());
    EXPECT_FALSE(board[15]["cat"].is_null()) << board[15];  // summoned, then moved to the field
}

TEST(DamagedAssets, AMissingTableShowsTheEnglishWords) {
    const DamagedAssets assets("Text/Korean.json", Damage::Delete);
    TempFolder data;
    std::ostringstream out, err;
    testing::internal::CaptureStderr();
    sim::Runner runner(data.Path(), data.Path(), out, err);
    const std::string script = "language Korean\nstart\nframes 10\nback\nframes 30\n";
    ASSERT_EQ(runner.Run(sim::ParseScript(script)), 0) << err.str();
    testing::internal::GetCapturedStderr();
    ASSERT_NE(TextManager::Instance, nullptr);
    EXPECT_EQ(TextManager::Instance->m_language, Language::Korean);
    EXPECT_EQ(TextManager::Instance->GetOther(16), "Quit the game?");
}

}  // namespace
}  // namespace ww
