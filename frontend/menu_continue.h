// The continue prompt after the last life is lost: "Yes" continues while
// credits are left, "No" (or ten seconds without a choice) ends the run.
#pragma once

#include "frontend/game_menu.h"

class menu_continue : public game_menu {
 public:
  static constexpr int kContinue = 1, kGiveUp = 2;
  static constexpr int kTimeLimit = 600;

  // kContinue or kGiveUp.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();
};
