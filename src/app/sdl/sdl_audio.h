// The game's sound on SDL_mixer: effects by name from "Sound/<Name>.wav", loaded on first
// use and kept, each played on a free channel at the master volume times its own; one
// music track from "Sound/<Name>.wav". Without a sound device everything is silent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/sdl/sdl_handles.h"
#include "platform/audio.h"
#include "platform/resources.h"

namespace ww::sdl {

class SdlAudio : public Audio {
public:
    static constexpr int kChannels = 24;

    // Opens the sound device; when that fails (no sound card) the game runs silently.
    explicit SdlAudio(Resources resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayEffect(std::string_view name, float volume) override;
    void SetEffectVolume(float volume) override { effectVolume_ = ClampVolume(volume); }
    void PlayMusic(std::string_view name, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    bool Audible() const { return open_; }
    // Looks the clips up in `resources` from now on, reporting the ones it cannot play there.
    void UseResources(const Resources& resources) { resources_ = resources; }

private:
    // A clip file larger than this (the music loop is some 14 MB) is not read.
    static constexpr std::size_t kMostClipBytes = std::size_t{64} << 20;

    // The clip, or null when it cannot be loaded (reported once).
    Mix_Chunk* Effect(std::string_view name);
    static std::string SoundFile(std::string_view name);
    // The clip file's bytes; a file that cannot be read is reported.
    std::optional<std::string> ReadClip(std::string_view name) const;
    void ReportUnplayable(std::string_view name) const;

    Resources resources_;
    bool open_ = false;
    float effectVolume_ = 1;
    float musicVolume_ = 1;
    std::unordered_map<std::string, ChunkHandle> effects_;
    std::string musicName_;
    std::string musicBytes_;  // declared before the music, which plays from them
    MusicHandle music_;
};

}  // namespace ww::sdl
