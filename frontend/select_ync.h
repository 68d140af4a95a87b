// The yes/no confirmation before the game data is reset.
#pragma once

#include "frontend/game_menu.h"

class select_ync : public game_menu {
 public:
  // 0 = yes, 1 = no (also on cancel). Writes the save data before returning.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();
};
