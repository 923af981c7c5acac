// The autoplay's command line: its options, its own data folder and its closing line.
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/autoplay.h"

namespace ww::sim {
namespace {

constexpr int kUsage = 2;

int Usage(std::ostream& err) {
    err << "usage: whiskerwall-sim --autoplay [--stages N] [--hours H] [--seed N] [--no-ads]\n"
           "                       [--checks] [--data-dir DIR]\n";
    return kUsage;
}

bool Whole(const std::string& word, long long& value) {
    char* end = nullptr;
    value = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0' && value >= 0;
}

// A folder of the run's own, removed with it.
struct OwnFolder {
    std::filesystem::path path;
    ~OwnFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// Set by Ctrl-C or a termination request: the run stops after its current step, so its
// closing line is printed and its own folder removed.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

}  // namespace

int AutoplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Autoplay::Options options;
    std::filesystem::path dataDir;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        long long whole = 0;
        if (word == "--autoplay") continue;
        if (word == "--no-ads") {
            options.ads = false;
        } else if (word == "--checks") {
            options.checks = true;
        } else if (word == "--stages" && hasValue && Whole(args[i + 1], whole)) {
            options.stages = whole;
            ++i;
        } else if (word == "--seed" && hasValue && Whole(args[i + 1], whole)) {
            options.seed = static_cast<std::uint64_t>(whole);
            ++i;
        } else if (word == "--hours" && hasValue) {
            char* end = nullptr;
            options.hours = std::strtod(args[++i].c_str(), &end);
            if (*end != '\0' || !std::isfinite(options.hours) || options.hours < 0) return Usage(err);
        } else if (word == "--data-dir" && hasValue) {
            dataDir = args[++i];
        } else {
            return Usage(err);
        }
    }
    // Endless play is never what anyone meant.
    if (options.stages == 0 && options.hours == 0) options.stages = 100;
    options.progressBar = &out == &std::cout && isatty(STDOUT_FILENO);

    OwnFolder own;
    std::error_code ec;
    if (dataDir.empty()) {
        // In memory where the system has such a folder: the game saves at every move, and a
        // run is about the game's speed, not the disk's.
        const std::filesystem::path memory = "/dev/shm";
        own.path = (std::filesystem::is_directory(memory, ec) ? memory
                                                               : std::filesystem::temp_directory_path(ec)) /
                   ("whiskerwall-autoplay-" + std::to_string(getpid()));
        dataDir = own.path;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir)) {
        err << "cannot use data folder " << dataDir << "\n";
        return kUsage;
    }
    options.stopRequested = &stopRequested;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    Runner runner(dataDir, dataDir, out, err);
    Autoplay autoplay(runner, options, out, err);
    const int result = autoplay.Run();
    const double game = autoplay.GameSeconds(), wall = autoplay.WallSeconds();
    err << "autoplay: " << autoplay.StagesCleared() << " stages in " << game / 3600
        << " game hours, " << wall << " s wall, " << (wall > 0 ? game / wall : 0)
        << "x real time\n";
    return result;
}

}  // namespace ww::sim
