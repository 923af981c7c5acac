// Autoplay: a tireless player that plays the real game through the runner's taps and drags,
// as a person would, and reports its progress stage by stage. The balance report, the soak
// and the speed benchmark are all made of autoplay runs.
#pragma once

#include <csignal>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/runner.h"

namespace ww {
class Cat;
}

namespace ww::sim {

class Monkey;

class Autoplay {
public:
    static constexpr int kInvariantFailed = 1;
    static constexpr int kStuck = 3;  // no stage cleared in four game hours
    static constexpr int kStopped = 130;  // stopped from outside, as by Ctrl-C

    struct Options {
        long long stages = 0;  // cleared stages to play; 0 for no limit
        double hours = 0;      // game hours to play; 0 for no limit
        std::uint64_t seed = 1;
        bool ads = true;       // simulated advertisements ready and watched
        bool checks = false;   // the soak's invariant checks after every cleared stage
        bool progressBar = false;  // a bar on a terminal instead of one JSON line per stage
        // When set and non-zero the run ends after its current step (a signal handler's flag).
        const volatile std::sig_atomic_t* stopRequested = nullptr;
    };

    Autoplay(Runner& runner, Options options, std::ostream& out, std::ostream& err);
    ~Autoplay();

    // Plays until the stage count or the game hours are reached; 0 then, kInvariantFailed at
    // the first broken invariant (what broke goes to `err`), kStuck when the player stopped
    // getting anywhere, kStopped when asked to stop, Runner::kBadLine when a step of the
    // player's could not run.
    int Run();

    // What one run amounts to, for the closing line and the benchmark.
    long long StagesCleared() const { return cleared_; }
    double GameSeconds() const;
    double WallSeconds() const;

private:
    // One step of play: an open screen is dealt with first, then the board, then errands.
    bool Step();
    bool HandlePanel();
    bool PlayBoard();
    bool RunErrands();
    bool Boosts();
    // The free box and the daily shop.
    bool Shop();
    // Card levels and the deck.
    bool Collection();
    // Handles the pop-ups over `panel` until it is on top; false when it has closed.
    bool Settle(const std::string& panel);
    bool BossRetryChoice();

    // The player's hand: a runner line, false with `problem_` set when it cannot run.
    bool Do(std::string command, std::vector<std::string> args = {});
    bool TapIfShown(const std::string& name);

    // After every frame: failures are counted as they happen.
    void AfterFrame();
    // After every step: cleared stages are reported and, in the soak, checked.
    bool Observe();
    void Report();
    std::string CheckSoak();

    Runner& runner_;
    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Monkey> checks_;
    std::string problem_;
    long long cleared_ = 0;
    int bestStage_ = 0;        // the furthest stage of this life
    int rebirths_ = 0;
    int failures_ = 0;         // of the stage being played
    bool failSeen_ = false;
    double startWall_ = 0;
    long long nextErrandFrame_ = 0;
    int nextErrand_ = 0;
    long long nextCheckFrame_ = 0;
    double lastClearSeconds_ = 0;
    // Until when a move that changed nothing rests, and since when a screen has been on top.
    std::map<std::string, long long> resting_;
    std::vector<const Cat*> strays_;  // cats off their slots at the last check
    double straysTime_ = 0;            // the game time of that check
    // The soak's bounds, taken once the game has warmed up.
    long long warmNodes_ = 0;
    long long warmRssKb_ = 0;
};

// `whiskerwall-sim --autoplay [--stages N] [--hours H] [--seed N] [--no-ads] [--checks]
// [--data-dir DIR]`: `args` are the command's words after the program name. Without a data
// folder the run plays a new game in a folder of its own, removed at the end.
int AutoplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ww::sim
