/*
 * Checks the four-byte window-mode file's encode and decode, and the window-size factor for each
 * setting index and for indices outside 0 to 7.
 */
#include "records/window_mode.h"

#include <gtest/gtest.h>

#include "records/save_data.h"

namespace {

TEST(WindowModeFile, FourBytesAndAnythingElseIsAWindow) {
  EXPECT_EQ(encodeWindowMode(true), (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(encodeWindowMode(false), (std::vector<uint8_t>{0, 0, 0, 0}));
  // Only the exact bytes 1,0,0,0 decode as fullscreen; any other value, a shorter or longer file,
  // or an empty one reads as a window.
  struct Case {
    std::vector<uint8_t> file;
    bool fullscreen;
  } cases[] = {
      {{1, 0, 0, 0}, true}, {{0, 0, 0, 0}, false}, {{2, 0, 0, 0}, false},    {{1, 0, 0, 1}, false},
      {{1, 0, 0}, false},   {{}, false},           {{1, 0, 0, 0, 0}, false}, {{0xFF, 0xFF, 0xFF, 0xFF}, false},
  };
  // The file's size is printed on a failure to tell the cases apart.
  for (const Case& c : cases) EXPECT_EQ(decodeWindowMode(c.file), c.fullscreen) << c.file.size();
}

TEST(WindowSizeSetting, FactorsOfEachIndex) {
  const double factors[] = {1.0, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(windowSizeFactor(i), factors[i]) << i;
  // An index below the range gives 1.0; one above gives 4.0, the last entry's factor.
  EXPECT_EQ(windowSizeFactor(-3), 1.0);
  EXPECT_EQ(windowSizeFactor(99), 4.0);
}

}  // namespace
