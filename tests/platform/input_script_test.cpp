/*
 * Checks the text form of a scripted input: each line gives a frame, an input word in decimal or
 * 0x hex, and optional key names. '#' starts a comment, and blank lines, leading spaces and CRLF
 * endings are accepted. Once parsed, script.at(frame) gives the step in force at that frame. The
 * tests also cover mapping key names to scan codes and reporting a bad line by its number.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(InputScript, StepsHoldUntilTheNextLine) {
  plat::InputScript script;
  std::string error;
  ASSERT_TRUE(
      plat::parseInputScript("# title screen\n"
                             "10 16   # decide\n"
                             "\n"
                             "12 0x1010 lshift esc\r\n"
                             "  20 0\n",
                             script, error))
      << error;
  // A step lasts from its own frame until the next line's frame. Frames 10 and 11 both see word
  // 16, and the step at 20 with word 0 holds to any later frame, such as 100000.
  struct Case {
    int frame;
    int word;
    std::vector<int> keys;
  } cases[] = {
      {0, 0, {}},
      {9, 0, {}},
      {10, 16, {}},
      {11, 16, {}},
      {12, 0x1010, {plat::key::kLeftShift, plat::key::kEscape}},
      {19, 0x1010, {plat::key::kLeftShift, plat::key::kEscape}},
      {20, 0, {}},
      {100000, 0, {}},
  };
  for (const auto& c : cases) {
    // Before frame 10 there may be no step at all, so a null step counts as word 0 with no keys.
    const plat::InputStep* step = script.at(c.frame);
    EXPECT_EQ(step ? step->word : 0, c.word) << c.frame;
    EXPECT_EQ(step ? step->keys : std::vector<int>{}, c.keys) << c.frame;
  }
}

// Names match regardless of case and map to scan codes, such as "1" to 2, "9" to 10, "0" to 11 and
// "M" to 50. Multi-digit names, "F13", the bare "SHIFT" and the empty name give -1.
TEST(InputScript, KeyNames) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"ESC", plat::key::kEscape},
               {"LSHIFT", plat::key::kLeftShift},
               {"lctrl", plat::key::kLeftCtrl},
               {"RETURN", plat::key::kReturn},
               {"SPACE", plat::key::kSpace},
               {"F1", plat::key::kF1},
               {"F10", plat::key::kF10},
               {"F11", plat::key::kF11},
               {"F12", plat::key::kF12},
               {"Q", plat::key::kQ},
               {"r", plat::key::kR},
               {"G", plat::key::kG},
               {"Y", plat::key::kY},
               {"Z", plat::key::kZ},
               {"M", 50},
               {"0", 11},
               {"1", 2},
               {"9", 10},
               {"LALT", plat::key::kLeftAlt},
               {"ralt", plat::key::kRightAlt},
               {"10", -1},
               {"F13", -1},
               {"SHIFT", -1},
               {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(plat::scanCodeOfKeyName(c.name), c.code) << c.name;
}

// The cases cover a non-numeric frame, a missing word, "0x" with no digits, an unknown key, a
// repeated frame, a negative word, a word too large, and trailing letters after a number.
TEST(InputScript, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"0 16\nten 16\n", "line 2"}, {"0\n", "line 1"},    {"0 0x\n", "line 1"},          {"0 16 NOKEY\n", "line 1"},
      {"5 1\n5 2\n", "line 2"},     {"0 -1\n", "line 1"}, {"0 99999999999\n", "line 1"}, {"0 1z\n", "line 1"},
  };
  for (const auto& c : cases) {
    plat::InputScript script;
    std::string error;
    EXPECT_FALSE(plat::parseInputScript(c.text, script, error)) << c.text;
    // rfind from position 0 matches only at the start, so this checks that the message begins with
    // "line N".
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
  }
}

}  // namespace
