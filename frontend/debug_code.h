// The title's hidden debug sequence: seven letter keys, then Return, typed
// while left Shift and left Ctrl are held. The letters are a build setting
// (compile definition VELKARO_DEBUG_CODE, seven capital letters).
#pragma once

#include <array>
#include <string_view>

namespace debug_code {

#ifdef VELKARO_DEBUG_CODE
inline constexpr std::string_view kLetters = VELKARO_DEBUG_CODE;
#else
inline constexpr std::string_view kLetters = "VELKARO";
#endif
constexpr int kLetterCount = 7;
static_assert(kLetters.size() == kLetterCount, "the debug sequence has seven letters");

// Classic PC scan code of a capital letter (-1 for anything else).
constexpr int letterScanCode(char letter) {
  constexpr std::string_view rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr int rowStart[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    const size_t at = rows[row].find(letter);
    if (at != std::string_view::npos) return rowStart[row] + static_cast<int>(at);
  }
  return -1;
}

constexpr int kReturnScanCode = 28;

// The whole sequence as scan codes: the seven letters, then Return.
constexpr std::array<int, kLetterCount + 1> sequence() {
  std::array<int, kLetterCount + 1> codes{};
  for (int i = 0; i < kLetterCount; ++i) codes[i] = letterScanCode(kLetters[i]);
  codes[kLetterCount] = kReturnScanCode;
  return codes;
}

}  // namespace debug_code

// The configuration menu's hidden sequence: four letter keys, each pressed
// with Down held, the first three within 60 frames of the first. The letters
// are a build setting (VELKARO_CONFIG_CODE, four capital letters).
namespace config_code {

#ifdef VELKARO_CONFIG_CODE
inline constexpr std::string_view kLetters = VELKARO_CONFIG_CODE;
#else
inline constexpr std::string_view kLetters = "VLKR";
#endif
constexpr int kLetterCount = 4;
constexpr int kFrames = 60;  // from the first letter to the last
static_assert(kLetters.size() == kLetterCount, "the configuration sequence has four letters");

constexpr std::array<int, kLetterCount> sequence() {
  std::array<int, kLetterCount> codes{};
  for (int i = 0; i < kLetterCount; ++i) codes[i] = debug_code::letterScanCode(kLetters[i]);
  return codes;
}

}  // namespace config_code
