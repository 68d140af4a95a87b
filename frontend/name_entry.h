// The name-entry screen a run that enters the local ranking opens: a grid of
// 46 cells (the characters of nameAlphabet, then delete and end) in 3 rows of
// 16, a cursor moved with the directions, OK to take a cell and cancel to
// remove the last character.
#pragma once

#include <cstdint>
#include <string>

#include "records/player_name.h"

constexpr int kNameGridRows = 3;
constexpr int kNameGridColumns = 16;
constexpr int kNameDeleteCell = 44;
constexpr int kNameEndCell = 45;

// The grid's state from frame to frame; `step` is one frame's logic, apart
// from drawing so that it can be checked on its own.
struct NameEntryGrid {
  enum class Sound { kNone, kMove, kDecide };

  int row = 2, column = 15;  // at once moved onto the end cell
  std::string name;          // the name being edited
  int delay = 30;            // frames without input: the first read comes on the 30th frame
  bool finished = false;
  int32_t size[kNameAlphabetCells];        // 255 = 1.0
  int32_t brightness[kNameAlphabetCells];  // 128..384; above 255 draws opaque

  explicit NameEntryGrid(std::string_view start);
  int cell() const { return kNameGridColumns * row + column; }
  // One frame: the cells' fade, then the input bits (OK and cancel are any
  // bit of their masks). Returns the sound the frame plays.
  Sound step(int bits, int okMask, int cancelMask);

 private:
  void animate();
  void keep_on_grid();
};

// Runs the screen from the stored player name and returns the chosen name
// (empty or refused names become the default name), which is also stored in
// playerName and written to "save\name.dat".
std::string nameEntry();
