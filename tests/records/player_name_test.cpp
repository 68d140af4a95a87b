/*
 * Covers the player-name helpers. firstWord skips leading whitespace and returns the bytes up to
 * the next whitespace or zero byte, cut to max. acceptedPlayerName maps a few exact names, the
 * empty one among them, to the default. setPlayerName keeps at most eight characters and
 * terminates them.
 */
#include "records/player_name.h"

#include <gtest/gtest.h>

namespace {

std::string word(const std::string& text, size_t max) {
  // The span takes the string's full size, so an embedded zero byte reaches firstWord instead of
  // ending the text early.
  return firstWord(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), max);
}

TEST(PlayerNameFiles, FirstWordOfAText) {
  struct Case {
    std::string text;
    size_t max;
    std::string expected;
  };
  const Case cases[] = {
      {"http://example.test/cgi/ trailing", 255, "http://example.test/cgi/"},
      {"  \r\n\tlead\tx", 255, "lead"},
      {"LongerThanEight\n", 8, "LongerTh"},
      {"ABC\r\n", 8, "ABC"},
      {"", 8, ""},
      {" \n \n", 8, ""},
      {std::string("AB\0CD", 5), 8, "AB"},
  };
  for (const Case& c : cases) EXPECT_EQ(word(c.text, c.max), c.expected) << c.text;
}

TEST(PlayerNameFiles, RefusedNamesBecomeTheDefault) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {"", "Nanasi"},     {"0", "Nanasi"},        {"00000000", "Nanasi"},   {"BAKA", "Nanasi"},   {"CHINKO", "Nanasi"},
      {"BAKA1", "BAKA1"}, {"0000000", "0000000"}, {"PLAYER_1", "PLAYER_1"}, {"AHOAHO", "AHOAHO"},
  };
  for (const Case& c : cases) EXPECT_EQ(acceptedPlayerName(c.typed), c.stored) << c.typed;
}

TEST(PlayerNameFiles, StoredNameIsCutToEightAndTerminated) {
  setPlayerName("ABCDEFGHIJ");
  EXPECT_STREQ(playerName, "ABCDEFGH");
  setPlayerName("XY");
  EXPECT_STREQ(playerName, "XY");
}

}  // namespace
