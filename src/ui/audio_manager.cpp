/*
 * Loads effect names and a music track from JSON, then lets an effect through only if its name is
 * in the set built from that list. Callers use the free PlayEffect, which reaches the manager
 * through the static pointer. Effect volume is worked out on each call, while music volume goes
 * straight to the backend.
 */
#include "ui/audio_manager.h"

#include "platform/json.h"

namespace ww {

AudioManager* AudioManager::Instance = nullptr;

AudioManager::AudioManager(Audio& audio, const Resources& resources) : audio_(audio) {
    // The first manager made holds the pointer; a later one never replaces it, and only the holder
    // clears it on destruction.
    if (!Instance) Instance = this;
    const Json config = resources.ReadJsonObject("config/audio.json");
    if (config.is_object()) {
        const auto effects = config.find("effects");
        if (effects != config.end() && effects->is_array())
            for (const Json& name : *effects)
                if (name.is_string()) audioClip.push_back(name.get<std::string>());
        const auto track = config.find("music");
        if (track != config.end() && track->is_string()) music = track->get<std::string>();
    }
    audioClipsDic.insert(audioClip.begin(), audioClip.end());
    // The backend's own master stays at full: the volumes are applied here.
    audio_.SetEffectVolume(1);
}

AudioManager::~AudioManager() {
    if (Instance == this) Instance = nullptr;
}

void AudioManager::PlaySound(std::string_view a_name, float a_volume) {
    if (!audioClipsDic.contains(a_name)) return;
    // A master volume of 0.5 and an a_volume of 0.8 reach the backend as 0.4.
    audio_.PlayEffect(a_name, masterVolumeSFX * a_volume);
}

void PlayEffect(std::string_view name, float volume) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(name, volume);
}

void AudioManager::SetVolumeBGM(float a_volume) {
    masterVolumeBGM = a_volume;
    audio_.SetMusicVolume(a_volume);
}

void AudioManager::StartMusic() {
    if (!music.empty()) audio_.PlayMusic(music, true);
}

}  // namespace ww
