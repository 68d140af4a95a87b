// The pause menu, opened from play: back to the game, the manual, the
// configuration (both open over it and return to it), back to the title.
#pragma once

#include <functional>

#include "frontend/game_menu.h"

class menu_pause : public game_menu {
 public:
  enum Row { kBackToGame = 0, kManual, kConfig, kBackToTitle, kRows };

  // The row chosen: kBackToGame or kBackToTitle.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();

  // The sub-scenes of rows 1 and 2: the manual and the configuration.
  std::function<int()> open_manual, open_config;
};
