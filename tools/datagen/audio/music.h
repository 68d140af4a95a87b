// The music pieces: which source file makes which Ogg file.
#pragma once

#include <span>
#include <string_view>

namespace gen::audio {

inline constexpr int kMusicRate = 32000;
inline constexpr float kMusicQuality = 0.1f;
inline constexpr float kMinimumLoopSeconds = 30.0f;

struct Piece {
  std::string_view source;  // file in sources/music
  std::string_view file;    // name inside the sound folder
};

std::span<const Piece> musicTable();

}  // namespace gen::audio
