/*
 * Checks how simulated video networks take readiness and video length from a JSON config file. A
 * helper writes the given text into a temporary assets folder, builds an engine on it, adds the
 * networks and returns plain copies of what they report. The tests compare those lists whole, so
 * order counts too.
 */
#include "platform/simulated_networks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/rewarded_video.h"
#include "support/temp_folder.h"

namespace ww {
namespace {

// What one network came out as: its name, readiness and video length.
struct Network {
    std::string name;
    bool ready;
    double videoSeconds;
    // Compares the doubles exactly, which works because 5, 2.5 and 0.5 have exact binary forms.
    bool operator==(const Network&) const = default;
};

// Null means no config file at all, while an empty string still creates an empty one.
std::vector<Network> NetworksFrom(const char* config) {
    TempFolder data, assets;
    if (config) {
        std::filesystem::create_directories(assets / "config");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the networks are added.
        std::ofstream(assets / "config" / "simulated_ads.json") << config;
    }
    HeadlessDevice device{data.Path()};
    RecordingAudio audio;
    Engine engine{device, audio, assets.Path()};
    AddSimulatedNetworks(engine);
    std::vector<Network> networks;
    for (const auto& network : engine.VideoNetworks()) {
        const auto* simulated = dynamic_cast<const SimulatedNetwork*>(network.get());
        if (!simulated) continue;
        // The values are copied out because the engine is destroyed when this function returns.
        networks.push_back({simulated->Name(), simulated->IsReady(), simulated->VideoSeconds()});
    }
    return networks;
}

TEST(SimulatedNetworks, TheThreeNetworksTakeTheirSettingsFromTheConfigFile) {
    const auto networks = NetworksFrom(R"({
        "Kestrel": {"ready": true, "videoSeconds": 5},
        "Marlin": {"ready": false, "videoSeconds": 2.5},
        "Heron": {"ready": true}})");
    // "Heron" gives no length and gets the usual 0.5.
    EXPECT_EQ(networks, (std::vector<Network>{{"Kestrel", true, 5},
                                              {"Marlin", false, 2.5},
                                              {"Heron", true, 0.5}}));
}

// A missing or broken file, or entries of the wrong kind, leave the networks unready with
// the usual video length instead of stopping the game.
TEST(SimulatedNetworks, BadSettingsLeaveTheNetworksUnready) {
    const std::vector<Network> unready = {{"Kestrel", false, 0.5},
                                          {"Marlin", false, 0.5},
                                          {"Heron", false, 0.5}};
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile. In the last config, 1 and "yes" do not count as true, "5" is not parsed, and
    // lengths of -1 and 0 both fall back to 0.5.
    for (const char* config : {static_cast<const char*>(nullptr), "", "{not json", "[1, 2]",
                               R"({"Kestrel": 3, "Marlin": [true], "Heron": "ready"})",
                               R"({"Kestrel": {"ready": "yes", "videoSeconds": -1},
                                   "Marlin": {"ready": 1, "videoSeconds": "5"},
                                   "Heron": {"ready": null, "videoSeconds": 0}})"}) {
        SCOPED_TRACE(config ? config : "no file");
        EXPECT_EQ(NetworksFrom(config), unready);
    }
}

}  // namespace
}  // namespace ww
