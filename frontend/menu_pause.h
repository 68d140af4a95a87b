// The pause menu, opened from play: back to the game, the manual, the
// configuration (both open over it and return to it), back to the title.
#pragma once

#include "frontend/game_menu.h"

class menu_pause : public game_menu {
 public:
  enum Row { kBackToGame = 0, kManual, kConfig, kBackToTitle, kRows };

  // The row chosen: kBackToGame or kBackToTitle.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();
};
