// A score-attack replay of one stage whose log holds rapid fire and nothing
// else, and the input that plays it under no-hit and fast-forward: the
// play-throughs of the later stages use it to reach what they show.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "records/replay/replay_record.h"

namespace rapidFireReplay {

// F2 (no hit) once the stage runs (a fresh save folder shows its notices
// first), then the fast-forward key Y held: 16 of 17 world steps undrawn.
inline const std::string kScript = "0 0\n700 0 F2\n703 0 Y\n";

// Writes the replay of a score-attack run of `stage` to `file`.
inline void write(const std::filesystem::path& file, int stage) {
  constexpr uint8_t kRapidFire = 64;
  constexpr size_t kFirstLogFrame = 33;
  auto record = std::make_unique<ReplayRecord>(emptyReplay());
  record->gameMode = stage + 2;
  for (size_t f = kFirstLogFrame; f < kReplayLogBytes; ++f) record->inputLog[f] = kRapidFire;
  record->checksum = replayChecksum(*record);
  const std::vector<uint8_t> bytes = encodeReplay(*record);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace rapidFireReplay
