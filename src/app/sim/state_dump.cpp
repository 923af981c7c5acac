// The runner's `print state`: the controller's values that are not saved, and the engine's.
#include "app/sim/node_names.h"
#include "app/sim/runner.h"
#include "bonus/ad_system.h"
#include "platform/label.h"
#include "ui/panel.h"

namespace ww::sim {

Json Runner::State() const {
    const Engine& engine = *engine_;
    Json state = Json::object();
    state["frame"] = engine.clock.FrameCount();
    state["time"] = static_cast<float>(engine.clock.Time());
    state["realTime"] = static_cast<float>(engine.clock.UnscaledTime());
    state["timeScale"] = engine.clock.TimeScale();
    state["clock"] = device_.Now().ToString();
    state["language"] = device_.SystemLanguage();
    state["scene"] = lastScene_;
    state["sequences"] = engine.sequences.RunningCount();
    state["animations"] = engine.animations.RunningCount();

    Json ads = Json::object();
    Json showing = Json::array();  // the networks whose video is on screen
    for (const auto& network : engine.VideoNetworks()) {
        const auto* simulated = dynamic_cast<const SimulatedNetwork*>(network.get());
        ads[network->Name()] = {{"ready", network->IsReady()},
                                {"showing", simulated && simulated->Showing()}};
        if (simulated && simulated->Showing()) showing.push_back(network->Name());
    }
    state["ads"] = std::move(ads);
    state["adRewards"] = adRewards_;
    if (const AdSystem* service = AdSystem::Instance) {
        const std::string_view sequence = AdSystem::NameOf(service->adSequence);
        state["adSystem"] = {
            {"showing", std::move(showing)},
            {"adSequence", sequence.empty() ? Json(static_cast<int>(service->adSequence))
                                            : Json(std::string(sequence))},
            {"Live", service->Live},
            {"marlinID", service->marlinID},
            {"isLoaded", service->isLoaded},
            {"didClose", service->didClose}};
    }
    state["openedUrls"] = device_.OpenedUrls();
    state["quitRequests"] = device_.QuitRequests();

    state["isStop"] = GameManager::isStop;
    if (const GameManager* game = scene_->Manager()) {
        Json panels = Json::array();
        for (const Node* panel : game->panels) panels.push_back(RunnerName(*panel));
        state["panels"] = std::move(panels);
        state["enemyHp"] = game->enemyHp.ToString();
        state["bossHp"] = game->bossHp.ToString();
        state["saveNotice"] = game->saveNotice;
        state["repaired"] = game->repairedFields;
        state["lastSaveFailed"] = game->lastSaveFailed;
        state["notice"] = game->noticeBanner && game->noticeBanner->Shown() ? game->noticeText->text : "";
        state["mask"] = game->mask.bits;
        state["mapProblem"] = game->mapProblem;
    }
    return state;
}

}  // namespace ww::sim
