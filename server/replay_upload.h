// A replay file as players upload it: the game's 216,104-byte replay layout,
// sent as the whole body or as the field "replay" of a multipart form. Only
// the header is read here; whether the run is real is for the verifier.
//
//   offset  size    content
//   0       16      tag "velkaro04v120", zero-terminated, zero padding
//   16      8       player name (Shift-JIS), zero-terminated
//   24      4       score             28  4  character (0..6)
//   32      4       mode (0 Easy, 1 Normal, 2 Hard, 3..8 score attack of stage 1..6)
//   36      8       reserved          44  12 year, month, day
//   56      4       check value       60  4  takeover count
//   64      40      equipment         104 216000 input log
// All numbers little-endian 32-bit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scored {

constexpr size_t kReplayBytes = 216104;
constexpr int kReplayModes = 9;

struct ReplayHeader {
  std::string name;  // the name's bytes up to its terminator (Shift-JIS)
  int32_t score = 0;
  int32_t character = 0;
  int32_t mode = 0;
  int32_t year = 0, month = 0, day = 0;
};

// The header of a replay file, or nullopt with the reason in `why` when the
// bytes are not one: another length, another tag, or a mode outside 0..8.
std::optional<ReplayHeader> readReplayHeader(std::string_view bytes, std::string* why = nullptr);

// The replay in an upload's body: the body itself, or for a
// "multipart/form-data" content type the content of the part named "replay".
// nullopt when a form has no such part or is malformed.
std::optional<std::string_view> replayInBody(std::string_view contentType, std::string_view body);

// A 64-bit hash of the bytes (FNV-1a), to find an earlier upload of the same
// file quickly; equal files are then told apart by their bytes.
int64_t replayHash(std::string_view bytes);

// "YYYY/MM/DD" from the header's date.
std::string replayDate(const ReplayHeader& header);

}  // namespace scored
