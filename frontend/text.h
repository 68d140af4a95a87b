// The text routines for the game's Shift-JIS prose: cleaning, field cutting,
// the window wrapper with its line-breaking rule and "#r" breaks, and the
// fixed-width wrapper of the story scripts. Text is CP932 bytes throughout; a
// two-byte character is never split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {
constexpr int kLineBuffer = 1024;          // bytes per text line, terminator included
constexpr int kMaxTextBytes = kLineBuffer - 1;
constexpr int kMaxWrappedLines = 64;       // lines the window wrapper keeps
constexpr int kScriptWrapBytes = 50;       // width of a story display line
constexpr int kMaxDisplayLines = 256;      // display lines of one story script

// Bytes taken by the character starting at text[pos]: 2 for a two-byte
// character (the second byte whatever its value), otherwise 1. A lead byte at
// the very end of the text counts as 1, so nothing is read past the end.
int charWidth(std::string_view text, size_t pos);
// True if a character that must not begin a line starts at text[pos].
bool isClosingMark(std::string_view text, size_t pos);
}  // namespace text

// Removes every tab and turns every CR LF pair into a lone LF.
std::string clean_text(std::string_view text);

// Cuts the first field off `buffer`: the text up to the first one-byte "|",
// ";" or line feed. The buffer then holds the text after that separator. With
// no separator the whole text is the field and the buffer stays as it is.
std::string take_field(std::string& buffer);

// The window wrapper: splits `text` into lines of width W two-byte characters
// (the byte limit is 2W - 2) into `lines`; "#r" forces a break. Returns the
// index of the last line used (the line count minus 1). Texts longer than
// 1023 bytes are cut there; lines after the 64th are dropped.
int break_lines(std::string_view text, int width, std::vector<std::string>& lines);

// Wraps `text` with break_lines and draws line k at (x, y + k * spacing) in
// white with the font settings the caller chose. Returns the line count.
int draw_wrapped_text(int x, int y, int width, int spacing, std::string_view text);

// The story wrapper: every script line starts a display line, which breaks
// once it holds 50 bytes unless the next character is a closing mark. At most
// 256 display lines are kept; the rest of the script is dropped.
void wrap_script_lines(const std::vector<std::string>& script, std::vector<std::string>& display);
