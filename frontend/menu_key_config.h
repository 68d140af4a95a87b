// The key configuration: which of the eight buttons (keyboard keys or pad
// buttons) performs each action. A button pressed on an action's row becomes
// that action's button at once; the file is written when the screen ends.
// "Back" and Esc return to the configuration menu.
#pragma once

#include "frontend/game_menu.h"

class menu_key_config : public game_menu {
 public:
  // Always 0. Writes "save\key.dat" before returning.
  int run() override;

  enum Row { kBack = 0, kFirstAction = 1, kLastAction = 6, kDefault = 7, kRowCount = 8 };

  void set_up();
  void update(int bits);
  void draw();

  // The button number 1..8 a mask shows: the position of its highest bit
  // counted from 16 = 1; 0 below 16.
  static int button_number(int mask);
};

int runKeyConfigScene();
