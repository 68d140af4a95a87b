// The window wrapper for the game's Shift-JIS prose: its line-breaking rule
// with "#r" breaks and its drawing. It lives low so that the talk balloons
// (enemies/talk_balloon.*) draw their text with it as the screens do. Text is
// CP932 bytes throughout; a two-byte character is never split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {
constexpr int kLineBuffer = 1024;  // bytes per text line, terminator included
constexpr int kMaxTextBytes = kLineBuffer - 1;
constexpr int kMaxWrappedLines = 64;   // lines the window wrapper keeps
constexpr int kScriptWrapBytes = 50;   // width of a story display line
constexpr int kMaxDisplayLines = 256;  // display lines of one story script

// Bytes taken by the character starting at text[pos]: 2 for a two-byte
// character (the second byte whatever its value), otherwise 1. A lead byte at
// the very end of the text counts as 1, so nothing is read past the end.
int charWidth(std::string_view text, size_t pos);
// True if a character that must not begin a line starts at text[pos].
bool isClosingMark(std::string_view text, size_t pos);
}  // namespace text

// The window wrapper: splits `text` into lines of width W two-byte characters
// (the byte limit is 2W - 2) into `lines`; "#r" forces a break. Returns the
// index of the last line used (the line count minus 1). Texts longer than
// 1023 bytes are cut there; lines after the 64th are dropped.
int break_lines(std::string_view text, int width, std::vector<std::string>& lines);

// Wraps `text` with break_lines and draws line k at (x, y + k * spacing) in
// white with the font settings the caller chose. Returns the line count.
int draw_wrapped_text(int x, int y, int width, int spacing, std::string_view text);
