// The real game with three counting simulated networks and an advertisement settings file of
// its own, so the game's own AdSystem is the one under test.
#pragma once

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "bonus/ad_system.h"
#include "bonus/support/counting_network.h"
#include "ui/support/game_fixture.h"
#include "ui/warning_panel.h"

namespace ww {

class AdFixture : public GameFixture {
public:
    static constexpr std::array<std::string_view, 3> kNetworks{"Kestrel", "Marlin", "Heron"};

    AdFixture() {
        for (std::string_view name : kNetworks) {
            auto network = std::make_unique<CountingNetwork>(std::string(name));
            network->SetVideoSeconds(0.5);
            engine.AddVideoNetwork(std::move(network));
        }
        Launch(AdSequence::Marlin_Heron_Kestrel, "");
    }

    // Starts the game again with `ready` networks ready (their first letters, "KH" for
    // Kestrel and Heron) and `sequence` in the settings file; counts start from zero.
    void Launch(AdSequence sequence, std::string_view ready, bool live = false) {
        std::ofstream(assets / "config" / "ads.json")
            << R"({"kestrelGameId": "k-game", "marlinLiveUnitId": "m-live",)"
            << R"( "marlinTestUnitId": "m-test", "heronPlacementId": "h-place",)"
            << R"( "adSequence": )" << static_cast<int>(sequence)
            << R"(, "Live": )" << (live ? "true" : "false") << "}";
        for (std::string_view name : kNetworks) {
            CountingNetwork& network = Net(name);
            network.SetReady(ready.find(name[0]) != std::string_view::npos);
            network.SetSkip(false);
        }
        Restart();
        for (std::string_view name : kNetworks) Net(name).loads = Net(name).shows = 0;
        rewards = 0;
    }

    CountingNetwork& Net(std::string_view name) {
        return static_cast<CountingNetwork&>(*engine.VideoNetwork(name));
    }
    AdSystem& ads() { return *game->bonus.adSystem; }
    GiveReward Reward() {
        return [this] { ++rewards; };
    }
    // Shows per network in Kestrel, Marlin, Heron order.
    std::array<int, 3> Shows() {
        return {Net("Kestrel").shows, Net("Marlin").shows, Net("Heron").shows};
    }
    bool Warned() const {
        return game->home.warningPanel->Shown() && game->home.warningPanel->id == WarningPanel::kNoVideo;
    }
    // Runs frames until no network plays a video; how many it took.
    int FramesUntilClosed() {
        int frames = 0;
        const auto playing = [this] {
            for (std::string_view name : kNetworks)
                if (Net(name).Showing()) return true;
            return false;
        };
        while (playing() && frames < 6000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    int rewards = 0;
};

}  // namespace ww
