// The game mode select: Easy, Normal, Hard, and score attack once unlocked,
// each shown with a card holding its description.
#pragma once

#include "frontend/game_menu.h"

class select_game_mode : public game_menu {
 public:
  // The mode 0..3; the cancel button gives 0, Esc kBackOut (back to the title).
  int run() override;

  int label_font = 0;  // the font every mode's label is drawn in

  void set_up();
  // Draws the description cards of items 0..4 (needs the platform started).
  void make_cards();
  void update(int bits);
  void draw();
};
