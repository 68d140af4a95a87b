// One score upload as the game sends it: the query of
// "GET /save_velkaro4_t.cgi?Q", eight values joined by '&', each
// percent-encoded: score, name, character, fps, date, board, version, and the
// digit 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scored {

constexpr int kBoards = 3;         // Easy, Normal and Hard
constexpr size_t kNameBytes = 8;   // the game's name field: 8 bytes and a zero
constexpr size_t kDateBytes = 11;  // the game's date field: 11 bytes and a zero
constexpr const char* kKnownVersions[] = {"v0120"};

// Texts are kept as the bytes the game sent (Shift-JIS).
struct Upload {
  int32_t score = 0;
  std::string name;
  int32_t character = 0;
  int32_t fps = 0;
  std::string date;
  int board = 0;
  std::string version;
};

// "%XX" sequences to bytes; nullopt for a '%' without two hex digits. '+' is
// a plus sign.
std::optional<std::string> percentDecode(std::string_view text);

// The upload in a query, or nullopt with the reason in `why` when the query is
// malformed: not exactly eight values, a bad escape, a score, character or fps
// that is not a non-negative 32-bit decimal, a name over 8 bytes or a date over
// 11 bytes after decoding, a board other than 0..2, an unknown version, or a
// last value other than "0".
std::optional<Upload> parseUpload(std::string_view query, std::string* why = nullptr);

}  // namespace scored
