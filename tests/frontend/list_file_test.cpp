/*
 * Tests fillDescriptions and readTextLines by feeding them in-memory lines through a LineSource.
 * The cases cover skipped // comments and blank lines, a line of exactly EOF that ends the
 * reading, extra lines, and an empty file.
 */
#include "frontend/list_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Feeds lines the way the file layer does: one per call, -1 at the end.
LineSource linesOf(std::vector<std::string> lines) {
  // Each call copies at most size-1 bytes and a terminator and returns the copied length. For
  // example, with size 4 the line "hello" gives "hel" and 3. Once the lines run out, every call
  // returns -1.
  return [lines = std::move(lines), next = size_t{0}](char* buffer, int size) mutable {
    if (next >= lines.size()) return -1;
    const std::string& line = lines[next++];
    const size_t n = std::min(line.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, line.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
  };
}

// Builds itemCount empty items, fills them, and returns their descriptions in item order.
std::vector<std::string> descriptions(int itemCount, std::vector<std::string> lines) {
  std::vector<cMenu> items(itemCount);
  fillDescriptions(items, linesOf(std::move(lines)));
  std::vector<std::string> out;
  for (const cMenu& item : items) out.push_back(item.description);
  return out;
}

TEST(ListFile, SkipsCommentsAndBlankLinesAndStopsAtEof) {
  // Only a line starting with "//" counts as a comment. Reading ends at EOF, so "after" is never
  // read and the last two items stay empty.
  EXPECT_EQ(descriptions(5, {"// heading", "first", "", "second", "/ not a comment", "EOF", "after"}),
            (std::vector<std::string>{"first", "second", "/ not a comment", "", ""}));
}

TEST(ListFile, OnlyAWholeEofLineEndsTheReading) {
  EXPECT_EQ(descriptions(3, {"EOF ", "EOFX", " EOF"}), (std::vector<std::string>{"EOF ", "EOFX", " EOF"}));
}

TEST(ListFile, ExtraLinesAreIgnored) {
  EXPECT_EQ(descriptions(2, {"a", "b", "c", "d"}), (std::vector<std::string>{"a", "b"}));
}

TEST(ListFile, EmptyFileLeavesEveryDescriptionEmpty) {
  EXPECT_EQ(descriptions(2, {}), (std::vector<std::string>{"", ""}));
}

TEST(TextLines, StoryReadersKeepEmptyLines) {
  std::vector<std::string> kept;
  // The callback returns true for each line. With kKeep the empty line is passed on, but the
  // comment is still dropped and EOF still ends the reading.
  readTextLines(linesOf({"a", "", "//c", "b", "EOF", "x"}), EmptyLines::kKeep, [&](const std::string& line) {
    kept.push_back(line);
    return true;
  });
  EXPECT_EQ(kept, (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
