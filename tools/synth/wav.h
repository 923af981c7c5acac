// The clips' file format: 16-bit PCM WAV at the game's rate, mono or stereo, as SDL_mixer
// reads it.
#pragma once

#include "synth/sound.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ww::synth {

// Samples outside -1..1 are clipped; the rest are rounded to the nearest step.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);
// Throws std::runtime_error naming the file when it cannot be written.
void WriteWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace ww::synth
