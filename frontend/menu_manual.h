// The manual: the entries' titles in a column on the left, five at a time,
// and the text of the entry under the cursor on the right.
#pragma once

#include "frontend/game_menu.h"

class menu_manual : public game_menu {
 public:
  // Always 0.
  int run() override;

  static constexpr int kTitlesShown = 5;

  void set_up();
  void update(int bits);
  void draw();

  // The first of the five titles shown: cursor - 2, kept within the list.
  int first_title() const;
};
