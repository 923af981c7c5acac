/*
 * Logs each effect at its effective level when it is played, so a later change of master volume
 * leaves recorded entries alone.
 */
#include "platform/audio.h"

#include <utility>

namespace ww {

void RecordingAudio::PlayEffect(std::string_view name, float volume) {
    played_.push_back({std::string(name), ClampVolume(volume) * effectVolume_});
}

void RecordingAudio::PlayMusic(std::string_view name, bool loop) {
    music_ = name;
    musicLoops_ = loop;
}

std::vector<RecordingAudio::PlayedEffect> RecordingAudio::TakePlayed() {
    return std::exchange(played_, {});
}

}  // namespace ww
