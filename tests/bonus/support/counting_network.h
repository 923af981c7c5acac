// A simulated network that also counts how often it was asked to load and to show, so tests
// can tell which networks a request asked and which it passed over.
#pragma once

#include "platform/rewarded_video.h"

namespace ww {

class CountingNetwork : public SimulatedNetwork {
public:
    using SimulatedNetwork::SimulatedNetwork;
    void Load() override {
        ++loads;
        SimulatedNetwork::Load();
    }
    void Show() override {
        ++shows;
        SimulatedNetwork::Show();
    }

    int loads = 0;
    int shows = 0;
};

}  // namespace ww
