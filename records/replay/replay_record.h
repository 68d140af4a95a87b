// A replay: the whole input of one run, one byte per play frame, with what is
// needed to start the run the same way. Play is deterministic (every stage
// starts from the same random seed), so feeding the bytes back reproduces the
// run. Nine files "save\replay_00.dat" .. "save\replay_08.dat": slot 0 is the
// title's attract demo, slots 1 to 8 are the player's.
//
// This header and replay_record.cpp are the pure format (bytes <-> record,
// check value) with no platform code, so the data generator links them too.
//
// File format, version tag "velkaro04v120": 216104 bytes, little-endian
// int32, no padding between fields.
//
//   offset    size  content
//        0      16  tag "velkaro04v120", zero-terminated, two zero bytes after
//       16       8  playerName, zero-terminated (at most 7 characters)
//       24       4  score           final score of the run
//       28       4  character       0..6
//       32       4  gameMode        0 Easy, 1 Normal, 2 Hard, 3..8 score attack of stage 1..6
//       36       8  reserved        two int32, always 0
//       44      12  year, month, day  local date of writing
//       56       4  checksum        see replayChecksum
//       60       4  takeoverCount   times the player took over while watching this run
//       64      40  equipment       ten levels (shop items 0..9)
//      104  216000  inputLog        the player's input word of each run frame
//
// A file of any other length, or whose first 16 bytes do not hold exactly the
// tag, is damaged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr char kReplayTag[] = "velkaro04v120";
inline constexpr size_t kReplayTagBytes = 16;
inline constexpr size_t kReplayNameBytes = 8;
inline constexpr int kReplayEquipment = 10;
inline constexpr int kReplayReserved = 2;
inline constexpr size_t kReplayHeaderBytes = 104;
// One hour at 60 frames a second, indexed by the run frame counter (the first
// updated frame of a run is 33; the bytes before it stay 0).
inline constexpr size_t kReplayLogBytes = 216000;
inline constexpr size_t kReplayFileBytes = kReplayHeaderBytes + kReplayLogBytes;  // 216104
// The run frame counter at the start of a run; the run's first updated frame,
// the first byte of the log that can be set, is the next.
inline constexpr int32_t kRunFrameStart = 32;

struct ReplayRecord {
  char playerName[kReplayNameBytes] = {};  // "****" in an empty slot
  int32_t score = 0;
  int32_t character = 0;
  int32_t gameMode = 0;
  int32_t reserved[kReplayReserved] = {};
  int32_t year = 0, month = 0, day = 0;
  int32_t checksum = 0;
  int32_t takeoverCount = 0;
  int32_t equipment[kReplayEquipment] = {};
  // Each byte is the input word of that frame modulo 255: bits 1 down, 2 left,
  // 4 right, 8 up, 16 shot, 32 magic, 64 rapid, 128 the fourth action.
  std::array<uint8_t, kReplayLogBytes> inputLog{};
};

// What a file image is, as far as the format can tell.
enum class ReplayStatus {
  ok,
  missing,      // the file cannot be opened (never returned by decodeReplay)
  tooShort,     // fewer than 216104 bytes
  tooLong,      // more than 216104 bytes
  wrongTag,     // the first 16 bytes do not hold the tag
  badChecksum,  // well formed, but the stored check value is not the computed one
};

// An empty slot: playerName "****", every other field and byte 0 (its check
// value, 0, is right).
ReplayRecord emptyReplay();
// Whether `record` is the empty slot's record: "****", every field and byte
// 0. A saved run always has its date, so it is never empty.
bool replayIsEmpty(const ReplayRecord& record);

// The player name as text: the bytes up to the first zero, at most 8.
std::string replayPlayerName(const ReplayRecord& record);
// Stores `name` cut to 7 bytes, zero-filled.
void setReplayPlayerName(ReplayRecord& record, const std::string& name);

// c = (c + v) mod 1,000,000 (the remainder takes the dividend's sign) over
// score, character, gameMode, takeoverCount, the ten equipment levels and
// every inputLog byte taken as signed (-128..127). The name and the date are
// not covered, so a replay can be renamed or redated without breaking it.
int32_t replayChecksum(const ReplayRecord& record);

// The whole file for `record`, fields as they are (the caller sets the check
// value and the date).
std::vector<uint8_t> encodeReplay(const ReplayRecord& record);

// Reads a file image into `out`. ok and badChecksum fill `out` from the file
// (playerName always zero-terminated); every other verdict leaves `out` empty.
ReplayStatus decodeReplay(std::span<const uint8_t> file, ReplayRecord& out);
