// The game's sound through the browser's Web Audio: effects by name from "Sound/<Name>.wav"
// in the packed assets, each played as its own source at the master volume times its own,
// and one music track. Browsers let a page sound only after the player's first touch, so
// until then (and for good when the browser refuses) everything is silent; the music that
// was asked for starts with the first touch.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/audio.h"
#include "platform/resources.h"

namespace ww::web {

class WebAudio : public Audio {
public:
    explicit WebAudio(Resources resources) : resources_(std::move(resources)) {}

    void PlayEffect(std::string_view name, float volume) override;
    void SetEffectVolume(float volume) override { effectVolume_ = ClampVolume(volume); }
    void PlayMusic(std::string_view name, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    // Looks the clips up in `resources` from now on (a copy shares its list of problems).
    void UseResources(const Resources& resources) { resources_ = resources; }

private:
    // The clip's file in the packed assets, or empty when it is missing (reported once).
    std::string Clip(std::string_view name);

    Resources resources_;
    float effectVolume_ = 1;
    std::unordered_set<std::string> missing_;
};

}  // namespace ww::web
