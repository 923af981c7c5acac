// The monkey test: a seeded stream of random player and device events (taps on whatever can
// be tapped, taps anywhere, drags across the board, the back key, pauses, focus changes,
// restarts, waits) run through the headless runner, with the game's invariants checked after
// every event. The same seed replays the same run; the events can be written out as a script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sim/runner.h"
#include "platform/random.h"

namespace ww::sim {

class Monkey {
public:
    static constexpr int kInvariantFailed = 1;

    // `script`, when not empty, receives every line run as a runner script, so a failing run
    // can be replayed and cut down by hand.
    Monkey(Runner& runner, std::uint64_t seed, std::ostream& err,
           std::filesystem::path script = {});
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs `events` events; 0 when every invariant held throughout, kInvariantFailed at the
    // first that did not (seed, event number, event and invariant go to `err`).
    int Run(long long events);

    // The checks made after every event; empty when every invariant holds, else the first
    // that does not. Public so that tests can show each of them catching its fault.
    std::string CheckInvariants() const;

    // What an open purchase confirmation offers, and the balances it may change, taken
    // before an event so that the event's purchase can be checked against it.
    struct Purchase {
        bool open = false;
        std::string itemID;
        int itemCnt = 0;
        int priceType = 0;
        int price = 0;
        int star = 0;
        int diamond = 0;
        int cardCopies = 0;  // of the card on offer, when it is one
    };
    Purchase PurchaseOnOffer() const;
    // At most one price taken and one item granted for one confirmation.
    std::string CheckPurchase(const Purchase& before) const;

private:
    // One event: the runner lines it is made of, and what it aimed at when that is not plain
    // from the lines (the node a touch was meant for).
    struct Event {
        std::vector<ScriptLine> lines;
        std::string note;
    };

    // The starting state of the run: a new player, or one further on with some currency.
    Event Opening();
    Event NextEvent();
    Event TapSomething();
    // The same node twice, two frames apart, as an impatient finger does.
    Event DoubleTap();
    Event TouchAnywhere();
    Event DragOnBoard();
    Event Wait();
    Event AwayAndBack();
    Event AdsChange();
    Event SetCurrency();
    Event Line(std::string command, std::vector<std::string> args = {});

    // Runs the event's lines; false with `problem` set when a line could not run.
    bool Play(const Event& event, std::string& problem);
    // Every frame: marks ad rewards as they are asked for and looks for a panel on screen
    // that does not pause the game.
    void AfterFrame();
    void CountRewardRequests();
    std::string CheckSlots() const;
    std::string CheckCurrency() const;
    std::string CheckEnemies() const;
    std::string CheckPanels() const;
    std::string CheckAdRewards() const;

    static std::string Describe(const Event& event);
    void WriteScript() const;

    Runner& runner_;
    std::uint64_t seed_;
    std::ostream& err_;
    std::filesystem::path scriptPath_;
    Random random_;
    std::vector<ScriptLine> played_;
    // Rewards the ad service paid.
    long long rewardsPaid_ = 0;
    std::string frameProblem_;
    int quitRequestsSeen_ = 0;
};

}  // namespace ww::sim
