// The engine: every service the game runs on, and the order of one frame. Front ends make
// one Engine with their own device and audio backends and call RunFrame once per frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/object_pool.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "platform/sequencer.h"
#include "platform/settings.h"
#include "platform/ui_events.h"
#include "platform/update_list.h"
#include "platform/wait_cache.h"

namespace ww {

class Engine {
public:
    // `assetsFolder` empty: found beside the executable or in the source tree.
    Engine(Device& device, Audio& audio, std::filesystem::path assetsFolder = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame that lasted `realSeconds`: the clock, input and taps, the per-frame steps,
    // the timed sequences, the animations, the contacts and the camera; then `draw` (the
    // window draws the scene here); then the sequences waiting for the end of the frame.
    void RunFrame(double realSeconds, const std::function<void()>& draw = {});

    // The rewarded-video network of that name, or null.
    RewardedVideoNetwork* VideoNetwork(std::string_view name) const;
    void AddVideoNetwork(std::unique_ptr<RewardedVideoNetwork> network);
    const std::vector<std::unique_ptr<RewardedVideoNetwork>>& VideoNetworks() const {
        return videoNetworks_;
    }

    Device& device;
    Audio& audio;
    Resources resources;
    KeyValueSettings settings;
    Random random;

    FrameClock clock;
    Sequencer sequences{clock};
    YieldInstructionCache waits;
    Animator animations{clock};
    UpdateList updates;

    Scene scene;
    Input input;
    UiEvents ui;
    Physics2D physics;
    ObjectPools pools;

    // Whether the game shows its debug controls: always in a debug build, and in any build
    // whose front end was started with --debug (set before the game scene opens).
#ifdef NDEBUG
    bool debugControls = false;
#else
    bool debugControls = true;
#endif

private:
    std::vector<std::unique_ptr<RewardedVideoNetwork>> videoNetworks_;
};

}  // namespace ww
