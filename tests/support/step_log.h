// The frames at which a flow's visible steps happen: named conditions looked at once a frame,
// each change written down as "+name@frame" (it began) or "-name@frame" (it ended), so that a
// flow's timing reads as one list to compare.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ww {

class StepLog {
public:
    void Watch(std::string name, std::function<bool()> holds) {
        probes_.push_back({std::move(name), std::move(holds), false});
    }
    void Look(int frame) {
        for (Probe& probe : probes_) {
            const bool now = probe.holds();
            if (now == probe.last) continue;
            probe.last = now;
            steps.push_back((now ? "+" : "-") + probe.name + "@" + std::to_string(frame));
        }
    }
    // Written down by the test itself.
    void Note(const std::string& what, int frame) {
        steps.push_back(what + "@" + std::to_string(frame));
    }

    std::vector<std::string> steps;

private:
    struct Probe {
        std::string name;
        std::function<bool()> holds;
        bool last;
    };
    std::vector<Probe> probes_;
};

}  // namespace ww
