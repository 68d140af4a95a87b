// The stage select before a run (when the setting is on, and in score
// attack): the stage to start from.
#pragma once

#include "frontend/game_menu.h"

class menu_stage_select : public game_menu {
 public:
  static constexpr int kTimeLimit = 300;

  // The stage number, row + 1; kBackOut when Esc leads back to the
  // character select.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();
};
