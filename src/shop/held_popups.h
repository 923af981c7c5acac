// The pop-ups (a new cat, a hint, a gift) that wait while a box is being opened, to be shown in
// the order asked for once the last pending box has closed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ww {

class HeldPopups {
public:
    void Hold(std::function<void()> show) { held_.push_back(std::move(show)); }
    // Shows every pop-up held so far. One shown here may ask for another: that one is shown at
    // once or held anew, as any other.
    void ShowAll() {
        for (const auto& show : std::exchange(held_, {})) show();
    }
    bool Empty() const { return held_.empty(); }

private:
    std::vector<std::function<void()>> held_;
};

}  // namespace ww
