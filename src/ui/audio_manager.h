// Sound effects by name and the one music track, under two master volumes that the record
// keeps. Effects that are not among the game's clips play nothing.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/resources.h"

namespace ww {

class AudioManager {
public:
    static AudioManager* Instance;

    // The clip names come from "config/audio.json"; without it no effect plays.
    AudioManager(Audio& audio, const Resources& resources);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void PlaySound(std::string_view a_name, float a_volume);
    void SetVolumeBGM(float a_volume);
    // Starts the music loop (once the record's volumes are set).
    void StartMusic();

    float masterVolumeSFX = 1;
    float masterVolumeBGM = 1;
    std::vector<std::string> audioClip;
    std::set<std::string, std::less<>> audioClipsDic;
    std::string music;

private:
    Audio& audio_;
};

// Plays an effect through the game's AudioManager; nothing where the game has none (a bare
// test). Every screen's sounds go through here.
void PlayEffect(std::string_view name, float volume = 1);

}  // namespace ww
