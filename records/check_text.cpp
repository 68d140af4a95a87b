/*
 * Writes and reads the decimal check value that follows a save file's binary body. appendCheckText
 * writes std::to_string's form. parseCheckText accepts only a bare optional minus and digits, with
 * no blanks or plus sign. splitCheckedFile parses everything after the body this way, so any extra
 * trailing byte makes the file fail.
 */
#include "records/check_text.h"

#include <string>

void appendCheckText(std::vector<uint8_t>& out, int32_t value) {
  const std::string text = std::to_string(value);
  out.insert(out.end(), text.begin(), text.end());
}

bool parseCheckText(std::span<const uint8_t> text, int32_t& value) {
  size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) pos = 1;
  const size_t digits = text.size() - pos;
  // A lone "-" has zero digits and fails. Ten digits can pass int32, as 9999999999 does, so the
  // magnitude is built in int64 and range-checked after the loop.
  if (digits == 0 || digits > 10) return false;
  int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const uint8_t c = text[pos];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  // -2147483648 passes and 2147483648 fails, because the int32 range reaches one further below
  // zero than above.
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

bool splitCheckedFile(std::span<const uint8_t> file, size_t bodySize, std::span<const uint8_t>& body,
                      int32_t& storedCheck) {
  if (file.size() < bodySize) return false;
  if (!parseCheckText(file.subspan(bodySize), storedCheck)) return false;
  body = file.first(bodySize);
  return true;
}
