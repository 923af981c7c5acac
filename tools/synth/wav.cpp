/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and writes it to
 * disk in one go. EncodeWav appends through LittleEndian to a single growing vector, so the order
 * of its calls is the file's layout. WriteWav adds just the disk step.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace ww::synth {

namespace {

class LittleEndian {
public:
    explicit LittleEndian(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void Text(std::string_view text) {
        for (char c : text) bytes_.push_back(static_cast<std::uint8_t>(c));
    }
    void U16(std::uint32_t value) { Put(value, 2); }
    void U32(std::uint32_t value) { Put(value, 4); }

private:
    // Shifts instead of copying memory, so the host's byte order doesn't matter: 0x1234 as two
    // bytes gives 34 12.
    void Put(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto channels = static_cast<std::uint32_t>(sound.Channels());
    const auto dataBytes = static_cast<std::uint32_t>(sound.Samples().size() * kBytesPerSample);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    LittleEndian out(bytes);
    out.Text("RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    out.U32(36 + dataBytes);
    out.Text("WAVE");
    out.Text("fmt ");
    out.U32(16);
    out.U16(1);  // integer PCM
    out.U16(channels);
    out.U32(kSampleRate);
    out.U32(kSampleRate * channels * kBytesPerSample);
    out.U16(channels * kBytesPerSample);
    out.U16(8 * kBytesPerSample);
    out.Text("data");
    out.U32(dataBytes);
    for (float sample : sound.Samples()) {
        // Clamping first keeps the result within 16 bits: -1 gives -32767, 0.5 gives 16384.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return bytes;
}

void WriteWav(const Sound& sound, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = EncodeWav(sound);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a late write error still reaches the check below, as does a failed open.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ww::synth
