// Cash on its way to the counter: each sum is known by the number of the effect that carries
// it, and is paid when that effect ends, or all at once when the game may end, never twice.
#pragma once

#include <map>
#include <vector>

namespace ww {

class FlyingCash {
public:
    // Sends `cash` on its way; the number its effect is known by.
    unsigned Send(int cash) {
        const unsigned flight = next_++;  // wraps: only the numbers in flight must differ
        inFlight_[flight] = cash;
        return flight;
    }
    // The effect has arrived: true when its cash is still due, false when it was paid already.
    bool Land(unsigned flight) { return inFlight_.erase(flight) > 0; }
    // Every sum still on its way, in the order it was sent; none is due any more.
    std::vector<int> TakeAll() {
        std::vector<int> sums;
        for (const auto& [flight, cash] : inFlight_) sums.push_back(cash);
        inFlight_.clear();
        return sums;
    }

private:
    std::map<unsigned, int> inFlight_;
    unsigned next_ = 0;
};

}  // namespace ww
