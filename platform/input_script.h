// Scripted input of the test harness: lines "FRAME WORD [KEY ...]". From frame
// end FRAME on, the raw input word is WORD (decimal or 0x hex) and the named
// keys are held, until the next line. '#' starts a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct InputStep {
  int frame = 0;
  int word = 0;
  std::vector<int> keys;  // classic scan codes (plat::key)
};

struct InputScript {
  std::vector<InputStep> steps;  // ascending frames
  // The step in force at frame end `frame`; null before the first one.
  const InputStep* at(int frame) const;
};

// Parses a script. On a bad line, false with "line N: ..." in error.
bool parseInputScript(std::string_view text, InputScript& out, std::string& error);

// The classic scan code of a key name (ESC, LSHIFT, LCTRL, RETURN, SPACE,
// LALT, RALT, F1..F12, A..Z, 0..9, UP, DOWN, LEFT, RIGHT, BACK), any case; -1
// if unknown.
int scanCodeOfKeyName(std::string_view name);

}  // namespace plat
