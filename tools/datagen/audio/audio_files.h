// Writers for the two sound formats the game loads: RIFF WAV (16-bit PCM)
// for effects and Ogg Vorbis for music.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/datagen/audio/dsp.h"

namespace gen::audio {

// The bytes of a 16-bit PCM mono WAV file; samples are clamped to [-1, 1].
std::vector<uint8_t> encodeWav(const Samples& mono, int rate);

// The bytes of an Ogg Vorbis file holding two channels of equal length.
// The stream serial number is fixed so equal input gives equal bytes.
std::vector<uint8_t> encodeVorbis(const Samples& left, const Samples& right, int rate, float quality, int serial);

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace gen::audio
