/*
 * Gives the engine three simulated video networks, each set up from the entry of its own name in
 * the config before it is handed over. They are added in the order of the list, whether or not the
 * config mentions them.
 */
#include "platform/simulated_networks.h"

#include <memory>
#include <utility>

#include "platform/json.h"
#include "platform/rewarded_video.h"

namespace ww {

void AddSimulatedNetworks(Engine& engine) {
    const Json config = engine.resources.ReadJsonObject("config/simulated_ads.json");
    for (const char* name : {"Kestrel", "Marlin", "Heron"}) {
        auto network = std::make_unique<SimulatedNetwork>(name);
        const auto entry = config.is_object() ? config.find(name) : config.end();
        // Without a usable config both sides are config.end(), so the network keeps the state it
        // was constructed with.
        if (entry != config.end() && entry->is_object()) {
            // Only a JSON true switches a flag on; 1 or "true" counts as off.
            const auto flag = [&entry](const char* key) {
                const auto found = entry->find(key);
                return found != entry->end() && found->is_boolean() && found->get<bool>();
            };
            network->SetReady(flag("ready"));
            network->SetSkip(flag("skip"));
            network->SetFailNextShow(flag("failFirstShow"));
            if (const auto seconds = entry->find("videoSeconds");
                seconds != entry->end() && seconds->is_number() && seconds->get<double>() > 0)
                network->SetVideoSeconds(seconds->get<double>());
        }
        engine.AddVideoNetwork(std::move(network));
    }
}

}  // namespace ww
