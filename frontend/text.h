// The text routines for the game's Shift-JIS prose: cleaning, field cutting
// and the fixed-width wrapper of the story scripts; the window wrapper with
// its line-breaking rule and "#r" breaks is assets/text_wrap.h (the talk
// balloons below frontend draw with it too). Text is CP932 bytes throughout; a
// two-byte character is never split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/text_wrap.h"

// Removes every tab and turns every CR LF pair into a lone LF.
std::string clean_text(std::string_view text);

// Cuts the first field off `buffer`: the text up to the first one-byte "|",
// ";" or line feed. The buffer then holds the text after that separator. With
// no separator the whole text is the field and the buffer stays as it is.
std::string take_field(std::string& buffer);

// The story wrapper: every script line starts a display line, which breaks
// once it holds 50 bytes unless the next character is a closing mark. At most
// 256 display lines are kept; the rest of the script is dropped.
void wrap_script_lines(const std::vector<std::string>& script, std::vector<std::string>& display);
