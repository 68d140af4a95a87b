// The game-data menu: play count and play time, the unlockable extras (the
// secret screen, the bonus-archive password, the sound test) and the reset
// of the game data. The save data is written when the menu ends.
#pragma once

#include <cstdint>

#include "frontend/game_menu.h"

class menu_game_data : public game_menu {
 public:
  // Always 0.
  int run() override;

  int32_t total_plays = 0;  // the play counts of the six characters added up

  enum Row { kSecret = 0, kPassword, kSoundMode, kReset, kBack, kRowCount };

  void set_up();
  void update(int bits);
  void draw();

  // Whether a row is listed now (by the unlock flags).
  static bool listed(int id);
  // Play time, play counts and unlock flags cleared and every setting back
  // to its default (in force at once); money and owned items cleared and
  // their file written.
  static void reset_game_data();

 private:
  void decide(int id);
  void count_plays();
};
