// Kills the game while it plays and saves, again and again, and checks that every restart
// finds the player's progress: never a fresh start, and never less than the last save the
// killed run reported as completed. `--lose-last-save` throws that save away after each kill
// (the backup takes its place), to show that the check catches a lost save.
//   crash_harness --sim PATH --work DIR [--kills N] [--seed S] [--lose-last-save]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string sim;
    fs::path work;
    int kills = 50;
    unsigned seed = 1;
    bool loseLastSave = false;
};

// The key figures of one save, as the runner's `report saves` prints them.
struct SaveReport {
    long sequence = 0;  // 0: the run completed no save
    long stage = 0;
    long cash = 0;
};

long Figure(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":");
    if (at == std::string::npos) return -1;
    return std::strtol(line.c_str() + at + key.size() + 3, nullptr, 10);
}

// The last completed save a run's output reports; a line the kill cut short is not one.
SaveReport LastCompletedSave(const std::string& output) {
    SaveReport last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"saved\":", 0) != 0 || line.back() != '}') continue;
        last = {Figure(line, "saved"), Figure(line, "stage"), Figure(line, "cash")};
    }
    return last;
}

// Runs the runner with `script`; returns its pid (the caller waits or kills).
pid_t Spawn(const Options& options, const fs::path& data, const fs::path& script,
            const fs::path& output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{options.sim, "--data-dir", data.string(), "--script",
                                   script.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, options.sim.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A launch that only reads the save: prints the stage, the cash and what start-up said.
bool Inspect(const Options& options, const fs::path& data, long& stage, long& cash,
             std::string& notice) {
    const fs::path script = options.work / "inspect.wws";
    const fs::path output = options.work / "inspect.out";
    WriteText(script, "start\nprint stage\nprint cash\nprint state.saveNotice\n");
    if (WaitFor(Spawn(options, data, script, output)) != 0) return false;
    std::istringstream lines(ReadText(output));
    return static_cast<bool>(lines >> stage >> cash >> notice);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool valued = i + 1 < argc;
        if (flag == "--lose-last-save") options.loseLastSave = true;
        else if (flag == "--sim" && valued) options.sim = argv[++i];
        else if (flag == "--work" && valued) options.work = argv[++i];
        else if (flag == "--kills" && valued) options.kills = std::stoi(argv[++i]);
        else if (flag == "--seed" && valued)
            options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
    }
    if (options.sim.empty() || options.work.empty()) {
        std::cerr << "usage: crash_harness --sim PATH --work DIR [--kills N] [--seed S]"
                     " [--lose-last-save]\n";
        return 2;
    }
    fs::remove_all(options.work);
    const fs::path data = options.work / "data";
    fs::create_directories(data);

    // A player past the first stages, so no launch starts over on purpose.
    const fs::path setup = options.work / "setup.wws";
    WriteText(setup, "start\nset stage 10\nset cash 0\npause\nquit\n");
    if (WaitFor(Spawn(options, data, setup, options.work / "setup.out")) != 0) {
        std::cerr << "crash: the first launch failed\n";
        return 1;
    }

    std::mt19937 random(options.seed);
    long safe = 0;     // cash found on disk at the last restart
    int checked = 0;   // kills after which a completed save was reported
    for (int kill = 1; kill <= options.kills; ++kill) {
        // Play: raise the cash and save, over and over, until killed; every save that
        // completes is reported on the way.
        std::string play = "report saves\nstart\n";
        for (long step = 1; step <= 400; ++step)
            play += "set cash " + std::to_string(safe + step) + "\npause\nframes 1\n";
        const fs::path script = options.work / "play.wws";
        WriteText(script, play);
        const pid_t pid = Spawn(options, data, script, options.work / "play.out");
        if (pid < 0) {
            std::cerr << "crash: cannot start " << options.sim << "\n";
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(2'000, 120'000)(random)));
        ::kill(pid, SIGKILL);
        WaitFor(pid);
        const SaveReport completed = LastCompletedSave(ReadText(options.work / "play.out"));
        if (options.loseLastSave && completed.sequence > 0) {
            const fs::path file = data / "myinfo.txt";
            fs::path backup = file;
            backup += ".bak";
            std::error_code error;
            fs::rename(backup, file, error);
        }

        long stage = 0, cash = 0;
        std::string notice;
        if (!Inspect(options, data, stage, cash, notice)) {
            std::cerr << "crash: kill " << kill << ": the game did not start again\n";
            return 1;
        }
        if (stage != 10 || notice == "\"started-fresh\"" || cash < safe) {
            std::cerr << "crash: kill " << kill << ": stage " << stage << ", cash " << cash
                      << " (at least " << safe << " was on disk before), notice " << notice
                      << "\n";
            return 1;
        }
        if (completed.sequence > 0) {
            ++checked;
            if (stage != completed.stage || cash < completed.cash) {
                std::cerr << "crash: kill " << kill << ": the disk holds less than save "
                          << completed.sequence << " (stage " << completed.stage << ", cash "
                          << completed.cash << "): stage " << stage << ", cash " << cash
                          << "\n";
                return 1;
            }
        }
        safe = cash;
    }
    std::cout << "crash: " << options.kills << " kills survived, " << checked
              << " of them checked against the last completed save, progress kept (cash "
              << safe << ")\n";
    return 0;
}
