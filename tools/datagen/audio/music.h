// The music pieces: which source file makes which Ogg file.
#pragma once

#include <span>
#include <string_view>

namespace gen::audio {

inline constexpr int kMusicRate = 32000;
inline constexpr float kMusicQuality = 0.1f;
// A piece that accompanies play or a menu runs at least this long before it
// repeats. A cue accompanies a short scene (the stage clear tally, the
// continue countdown, the game-over summary): it is one phrase between the
// cue bounds that ends on silence, so that it ends cleanly when the scene
// plays it once and starts afresh where the game loops it.
inline constexpr float kMinimumLoopSeconds = 30.0f;
inline constexpr float kMinimumCueSeconds = 3.0f, kMaximumCueSeconds = 16.0f;

struct Piece {
  std::string_view source;  // file in sources/music
  std::string_view file;    // name inside the sound folder
  bool cue = false;
};

std::span<const Piece> musicTable();

}  // namespace gen::audio
