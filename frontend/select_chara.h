// The character select: the two starting characters and those unlocked,
// each with its portrait, play count and description.
#pragma once

#include <string>
#include <vector>

#include "frontend/game_menu.h"

class select_chara : public game_menu {
 public:
  // The chosen character id 0..5; kBackOut when Esc leads back to the mode select.
  int run() override;

  std::vector<std::string> chara_names;  // names of characters 0..5
  int name_font = 0;                     // the font every name is drawn in

  void set_up();
  // Loads the portraits of the listed characters; a missing one of the two
  // starting characters ends the game (an unlocked one is shown without).
  void load_portraits();
  void update(int bits);
  void draw();

  // Per-row fade levels 0..256 and the portraits by character id live in the
  // scene's owned lists (the fade levels in a list that holds no pictures).
  std::vector<int>& fade_levels() { return owned_images[0]; }
  std::vector<int>& portraits() { return owned_images[2]; }
};
