// The game's sound: one-shot effects under a master effect volume, and one music track under
// its own volume. The SDL front end plays them through SDL_mixer; the headless runner and the
// tests use RecordingAudio, which remembers what was played.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Audio {
public:
    virtual ~Audio() = default;

    // Effects. `volume` (0..1) is the clip's own level; it is scaled by the master.
    virtual void PlayEffect(std::string_view name, float volume) = 0;
    virtual void SetEffectVolume(float volume) = 0;
    // Music: one track at a time; playing another replaces it.
    virtual void PlayMusic(std::string_view name, bool loop) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;

protected:
    // Volumes outside 0..1 are clamped, and NaN is silence.
    static float ClampVolume(float volume) { return volume > 0 ? (volume < 1 ? volume : 1) : 0; }
};

// The headless backend: nothing is heard, everything is written down.
class RecordingAudio : public Audio {
public:
    struct PlayedEffect {
        std::string name;
        float volume;  // the effective level: the clip's volume times the master
        friend bool operator==(const PlayedEffect&, const PlayedEffect&) = default;
    };

    void PlayEffect(std::string_view name, float volume) override;
    void SetEffectVolume(float volume) override { effectVolume_ = ClampVolume(volume); }
    void PlayMusic(std::string_view name, bool loop) override;
    void SetMusicVolume(float volume) override { musicVolume_ = ClampVolume(volume); }
    void StopMusic() override { music_.clear(); }

    // The effects played since the previous call, oldest first; silent ones included.
    std::vector<PlayedEffect> TakePlayed();
    // The track playing, empty when none.
    const std::string& Music() const { return music_; }
    bool MusicLoops() const { return musicLoops_; }
    float EffectVolume() const { return effectVolume_; }
    float MusicVolume() const { return musicVolume_; }

private:
    std::vector<PlayedEffect> played_;
    std::string music_;
    bool musicLoops_ = false;
    float effectVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace ww
