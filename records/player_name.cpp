/*
 * Holds the name-entry alphabet, the server URL prefix and the player name, with helpers that turn
 * file text or typed input into a stored name. firstWord picks the name out of file text.
 * acceptedPlayerName replaces empty or refused input with the default. setPlayerName copies the
 * result into the fixed, zero-padded playerName buffer.
 */
#include "records/player_name.h"

#include <algorithm>
#include <array>

int32_t nameAlphabet[kNameAlphabetCells] = {};
std::string serverUrl;
char playerName[kPlayerNameChars + 1] = {};

namespace {

constexpr bool isBlank(uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr std::array<std::string_view, 7> kRefusedNames = {"00000000", "SEX", "MANKO", "AHO", "BAKA", "CHINKO", "0"};

}  // namespace

void fillNameAlphabet() {
  // Cells 0..42 are codes 48..90, which also take in the seven punctuation codes between '9' and
  // 'A'.
  for (int cell = 0; cell <= 42; ++cell) nameAlphabet[cell] = 48 + cell;  // '0'..'Z'
  nameAlphabet[43] = '_';
  nameAlphabet[44] = 128;  // delete
  nameAlphabet[45] = 129;  // end
}

std::string firstWord(std::span<const uint8_t> text, size_t maxChars) {
  size_t pos = 0;
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  std::string word;
  // Stops at a blank, a zero byte or maxChars. So "  ABC DEF" with maxChars 8 gives "ABC", and a
  // 12-letter word gives its first 8 letters.
  while (pos < text.size() && !isBlank(text[pos]) && text[pos] != '\0' && word.size() < maxChars) {
    word.push_back(static_cast<char>(text[pos++]));
  }
  return word;
}

std::string acceptedPlayerName(std::string_view typed) {
  // The match is exact and case-sensitive, so a refused word with other letters around it is kept.
  if (typed.empty() || std::find(kRefusedNames.begin(), kRefusedNames.end(), typed) != kRefusedNames.end()) {
    return kDefaultPlayerName;
  }
  return std::string(typed);
}

void setPlayerName(std::string_view name) {
  const size_t n = std::min(name.size(), size_t{kPlayerNameChars});
  // Clearing all nine bytes first keeps a terminator right after a shorter name that replaces a
  // longer one.
  std::fill(std::begin(playerName), std::end(playerName), '\0');
  std::copy_n(name.data(), n, playerName);
}
