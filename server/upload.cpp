/*
 * Parses one score upload from its query string: splits on '&', percent-decodes each piece, then
 * checks the eight values in order and copies them into an Upload. Every refusal returns nullopt
 * and passes a short reason through refuse to the caller's why.
 */
#include "server/upload.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace scored {

namespace {

// The query must split into exactly this many values; parseUpload refuses as soon as a ninth
// appears, without decoding the rest.
constexpr size_t kValues = 8;

// Value of one hex digit in either case, or -1 for any other character, which percentDecode treats
// as a bad escape.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A non-negative decimal that fits 32 bits: digits only, at least one.
std::optional<int32_t> decimal(std::string_view text) {
  // Sixteen digits at most keep the int64_t sum from overflowing before the range check; leading
  // zeros count toward this, so "00042" passes and gives 42.
  if (text.empty() || text.size() > 16) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Stores the reason only when the caller asked for one, so each refusal is a single return.
std::optional<Upload> refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two characters must follow the '%': for "a%4" (size 3, i 1), 1 + 2 is not below 3, so it
    // fails.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexDigit(text[i + 1]);
    const int low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    // Skips the two digits just used; the loop's ++i then moves past the escape.
    i += 2;
  }
  return out;
}

std::optional<Upload> parseUpload(std::string_view query, std::string* why) {
  std::vector<std::string> values;
  for (size_t start = 0;;) {
    // The split happens before decoding, so an escaped "%26" stays inside its value. With no '&'
    // left, end is npos and substr takes the rest. An empty query or a trailing '&' yields an
    // empty value.
    const size_t end = query.find('&', start);
    std::optional<std::string> value = percentDecode(query.substr(start, end - start));
    if (!value) return refuse(why, "bad percent escape");
    values.push_back(std::move(*value));
    if (values.size() > kValues) return refuse(why, "more than eight values");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (values.size() != kValues) return refuse(why, "fewer than eight values");

  Upload upload;
  const std::optional<int32_t> score = decimal(values[0]);
  const std::optional<int32_t> character = decimal(values[2]);
  const std::optional<int32_t> fps = decimal(values[3]);
  if (!score) return refuse(why, "score is not a non-negative number");
  if (!character) return refuse(why, "character is not a non-negative number");
  if (!fps) return refuse(why, "fps is not a non-negative number");
  if (values[1].size() > kNameBytes) return refuse(why, "name longer than 8 bytes");
  if (values[4].size() > kDateBytes) return refuse(why, "date longer than 11 bytes");
  // Only '0', '1' and '2' pass, as '0' + kBoards is '3'; the board is stored as the digit's value.
  if (values[5].size() != 1 || values[5][0] < '0' || values[5][0] >= '0' + kBoards)
    return refuse(why, "board not 0..2");
  if (std::find(std::begin(kKnownVersions), std::end(kKnownVersions), values[6]) == std::end(kKnownVersions))
    return refuse(why, "unknown version");
  if (values[7] != "0") return refuse(why, "last value is not 0");

  upload.score = *score;
  upload.name = std::move(values[1]);
  upload.character = *character;
  upload.fps = *fps;
  upload.date = std::move(values[4]);
  upload.board = values[5][0] - '0';
  upload.version = std::move(values[6]);
  return upload;
}

}  // namespace scored
