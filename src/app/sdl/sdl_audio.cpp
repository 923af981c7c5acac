#include "app/sdl/sdl_audio.h"

#include <cmath>
#include <iostream>
#include <optional>

namespace ww::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

// Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int MixerLevel(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio(Resources resources) : resources_(std::move(resources)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        std::cerr << "whiskerwall: no sound device (" << SDL_GetError() << "); playing silently\n";
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(MixerLevel(musicVolume_));
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Chunks and music are freed after playback stops and before the mixer closes, since
        // SDL_mixer must still be open to free them.
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::SoundFile(std::string_view name) {
    return "Sound/" + std::string(name) + ".wav";
}

// Read through the resources rather than opened by SDL, so a pipe or a device in a clip's
// place is refused without waiting, and a huge file is not taken in.
std::optional<std::string> SdlAudio::ReadClip(std::string_view name) const {
    const std::string file = SoundFile(name);
    FileRead read = resources_.Read(file, kMostClipBytes);
    if (!read.bytes) resources_.Report(file, resources_.Unread(read));
    return std::move(read.bytes);
}

void SdlAudio::ReportUnplayable(std::string_view name) const {
    resources_.Report(SoundFile(name), std::string("is damaged: ") + Mix_GetError());
}

Mix_Chunk* SdlAudio::Effect(std::string_view name) {
    const std::string key(name);
    auto [entry, added] = effects_.try_emplace(key);
    if (added) {
        // The chunk holds the decoded samples; the file's bytes are not needed afterwards.
        if (const std::optional<std::string> bytes = ReadClip(name)) {
            entry->second.reset(Mix_LoadWAV_RW(
                SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
            if (!entry->second) ReportUnplayable(name);
        }
    }
    return entry->second.get();
}

void SdlAudio::PlayEffect(std::string_view name, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = Effect(name);
    const float level = ClampVolume(volume) * effectVolume_;
    if (!chunk || level <= 0) return;
    // The volume goes on the channel before the clip starts, so no sample plays louder.
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy, the one playing longest is cut off for the new clip.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerLevel(level));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
    if (!open_) return;
    if (name != musicName_) {
        Mix_HaltMusic();
        musicName_ = name;
        // The music plays from its bytes as it goes, so they stay for as long as it does.
        music_.reset();
        musicBytes_ = ReadClip(name).value_or(std::string());
        if (!musicBytes_.empty()) {
            music_.reset(Mix_LoadMUS_RW(
                SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1));
            if (!music_) ReportUnplayable(name);
        }
    }
    if (music_) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlAudio::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    if (open_) Mix_VolumeMusic(MixerLevel(musicVolume_));
}

void SdlAudio::StopMusic() {
    if (open_) Mix_HaltMusic();
}

}  // namespace ww::sdl
