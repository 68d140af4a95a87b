// The sound test: seventeen rows, the first sixteen each playing one of the
// game's music tracks, the last leaving. The last track chosen keeps playing.
#pragma once

#include "frontend/game_menu.h"

class menu_sound_mode : public game_menu {
 public:
  // 2 when left by the last row, 0 when left by cancel.
  int run() override;

  static constexpr int kRows = 17;
  static constexpr int kBackRow = 16;

  void set_up();
  void update(int bits);
  void draw();

  // The music track of a row (rows 0..8 tracks 0..8, rows 9..15 tracks
  // 16..22); -1 for the last row.
  static int track_of_row(int row);
};

int runSoundModeScene();
