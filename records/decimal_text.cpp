/*
 * Reads an int32 from the start of a text the way strtol base 10 does, saturating at the int32
 * limits instead of failing.
 */
#include "records/decimal_text.h"

#include <algorithm>

int32_t leadingDecimal(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    // The cap at 2147483648 keeps long digit runs from overflowing int64 and still lets
    // "-2147483648" come out exact, while "99999999999" clamps to 2147483647.
    magnitude = std::min<int64_t>(magnitude * 10 + (text[pos] - '0'), int64_t{INT32_MAX} + 1);
  }
  const int64_t value = negative ? -magnitude : magnitude;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
