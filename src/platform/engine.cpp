/*
 * Wires the services together and fixes the order in which a frame advances them. The clock and
 * input go first, so that the steps after them work with this frame's time and taps.
 */
#include "platform/engine.h"

namespace ww {
namespace {

// The hidden node the object pools keep their idle copies under.
Node& PoolsNode(Scene& scene) {
    Node& pools = scene.World().Add<Node>("Pools");
    pools.SetShown(false);
    return pools;
}

}  // namespace

// Members are built in the order the class declares them, so scene must stay declared before
// pools: PoolsNode adds a node to it.
Engine::Engine(Device& device_, Audio& audio_, std::filesystem::path assetsFolder)
    : device(device_),
      audio(audio_),
      resources(std::move(assetsFolder)),
      settings(device_.DataFolder() / "settings.json"),
      pools(PoolsNode(scene)) {}

void Engine::RunFrame(double realSeconds, const std::function<void()>& draw) {
    clock.BeginFrame(realSeconds);
    input.BeginFrame();
    ui.Dispatch(scene, input);
    updates.Run();
    sequences.Tick();
    animations.Tick();
    physics.Step();
    scene.camera.Update(clock.DeltaTime());
    // Gets real seconds, so a time scale of zero does not stop the networks' time.
    for (const auto& network : videoNetworks_) network->Update(realSeconds);
    if (draw) draw();
    sequences.EndOfFrame();
}

RewardedVideoNetwork* Engine::VideoNetwork(std::string_view name) const {
    for (const auto& network : videoNetworks_)
        if (network->Name() == name) return network.get();
    return nullptr;
}

void Engine::AddVideoNetwork(std::unique_ptr<RewardedVideoNetwork> network) {
    videoNetworks_.push_back(std::move(network));
}

}  // namespace ww
