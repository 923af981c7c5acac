// whiskerwall-sim: the headless runner, and the save-file tool for support.
//   whiskerwall-sim --data-dir DIR --script FILE
//   whiskerwall-sim --data-dir DIR --monkey EVENTS [--seed N] [--script-out FILE]
//   whiskerwall-sim --autoplay [--stages N] [--hours H] [--seed N] [--no-ads] [--checks]
//   whiskerwall-sim save decode FILE
//   whiskerwall-sim save encode JSON OUT
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/autoplay.h"
#include "app/sim/monkey.h"
#include "app/sim/runner.h"
#include "app/sim/script.h"
#include "core/save_file.h"
#include "platform/file_io.h"

namespace {

// Exit status for bad arguments, an unusable data folder or an unreadable script; SaveTool returns
// 1 when a file fails it.
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: whiskerwall-sim --data-dir DIR --script FILE\n"
                 "       whiskerwall-sim --data-dir DIR --monkey EVENTS [--seed N]\n"
                 "                       [--script-out FILE]\n"
                 "       whiskerwall-sim --autoplay [--stages N] [--hours H] [--seed N] [--no-ads]\n"
                 "       whiskerwall-sim save name\n"
                 "       whiskerwall-sim save decode FILE\n"
                 "       whiskerwall-sim save encode JSON OUT\n";
    return kUsage;
}

// args[0] is the word "save" itself, so `save decode FILE` counts three words and `save encode
// JSON OUT` four. Any other shape ends in the usage text.
int SaveTool(const std::vector<std::string>& args) {
    // The save's name in a data folder, for scripts that look for it there.
    if (args.size() == 2 && args[1] == "name") {
        std::cout << ww::kSaveFileName << "\n";
        return 0;
    }
    if (args.size() == 3 && args[1] == "decode") {
        const auto text = ww::ReadWholeFile(args[2]);
        if (!text) {
            std::cerr << "cannot read " << args[2] << "\n";
            return 1;
        }
        const ww::TextResult json = ww::DecodeSaveTextToJson(*text);
        if (!json.text) {
            std::cerr << args[2] << ": " << json.error << "\n";
            return 1;
        }
        std::cout << *json.text << "\n";
        return 0;
    }
    if (args.size() == 4 && args[1] == "encode") {
        const auto json = ww::ReadWholeFile(args[2]);
        if (!json) {
            std::cerr << "cannot read " << args[2] << "\n";
            return 1;
        }
        // The conversion comes before the write, so JSON that cannot be converted leaves the
        // output file as it was.
        const ww::TextResult save = ww::JsonToSaveText(*json);
        if (!save.text) {
            std::cerr << args[2] << ": " << save.error << "\n";
            return 1;
        }
        if (!ww::WriteFileAtomically(args[3], *save.text)) {
            std::cerr << "cannot write " << args[3] << "\n";
            return 1;
        }
        return 0;
    }
    return Usage();
}

// The monkey test needs a folder of its own: a save left there would change what the seed plays.
int RunMonkey(const std::filesystem::path& dataDir, const std::string& events,
           const std::string& seed, const std::filesystem::path& script) {
    char* end = nullptr;
    const long long count = std::strtoll(events.c_str(), &end, 10);
    // strtoll leaves `end` at the first character it could not use, so "12x" is refused. Empty
    // text needs its own test, because there `end` points at the terminator at once. Zero is
    // accepted and plays the opening only.
    if (events.empty() || *end != '\0' || count < 0) return Usage();
    const unsigned long long seedValue = std::strtoull(seed.c_str(), &end, 10);
    // strtoull takes a minus sign and wraps the value round, so a leading '-' is refused here.
    if (seed.empty() || *end != '\0' || seed[0] == '-') return Usage();
    std::error_code ec;
    // On an error is_empty returns false, so a folder that cannot be examined is refused as well.
    if (!std::filesystem::is_empty(dataDir, ec)) {
        std::cerr << "the monkey test needs an empty data folder; " << dataDir << " is not\n";
        return kUsage;
    }
    ww::sim::Runner runner(dataDir, dataDir, std::cout, std::cerr);
    // The Monkey is a temporary that ends with this statement, before `runner` does; its
    // destructor still writes to the runner.
    return ww::sim::Monkey(runner, seedValue, std::cerr, script).Run(count);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The save tool and autoplay are picked out first, as neither goes through the --data-dir
    // checks below.
    if (!args.empty() && args[0] == "save") return SaveTool(args);
    if (std::find(args.begin(), args.end(), "--autoplay") != args.end())
        return ww::sim::AutoplayCommand(args, std::cout, std::cerr);

    std::filesystem::path dataDir, scriptFile, monkeyScript;
    std::string monkeyEvents, monkeySeed = "1";
    // Each option takes the next word as its value; an option in last place has none and falls
    // through to the usage text.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size()) dataDir = args[++i];
        else if (args[i] == "--script" && i + 1 < args.size()) scriptFile = args[++i];
        else if (args[i] == "--monkey" && i + 1 < args.size()) monkeyEvents = args[++i];
        else if (args[i] == "--seed" && i + 1 < args.size()) monkeySeed = args[++i];
        else if (args[i] == "--script-out" && i + 1 < args.size()) monkeyScript = args[++i];
        else return Usage();
    }
    // Exactly one of --script and --monkey must be given: the two empty() results are equal when
    // both are missing or both are present.
    if (dataDir.empty() || scriptFile.empty() == monkeyEvents.empty()) return Usage();

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // The error code from creating the folder is not read; what counts is whether a folder stands
    // there afterwards.
    if (!std::filesystem::is_directory(dataDir)) {
        std::cerr << "cannot use data folder " << dataDir << "\n";
        return kUsage;
    }
    if (!monkeyEvents.empty()) return RunMonkey(dataDir, monkeyEvents, monkeySeed, monkeyScript);
    const auto text = ww::ReadWholeFile(scriptFile);
    if (!text) {
        std::cerr << "cannot read script " << scriptFile << "\n";
        return kUsage;
    }
    ww::sim::Runner runner(dataDir, scriptFile.parent_path(), std::cout, std::cerr);
    return runner.Run(ww::sim::ParseScript(*text));
}
