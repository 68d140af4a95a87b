// The bonus-archive password screen: shows the password of the bonus
// picture archive, a build setting (VELKARO_BONUS_PASSWORD).
#pragma once

#include "frontend/game_menu.h"

class menu_pass : public game_menu {
 public:
  // Always 0.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();
};

// The password shown: 14 ASCII characters.
const char* bonusArchivePassword();

int runPassScene();
