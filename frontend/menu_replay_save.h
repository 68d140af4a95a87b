// After a live run that may be saved: the slot to keep it in. The chosen slot
// is overwritten without asking.
#pragma once

#include "frontend/menu_replay.h"

class menu_replay_save : public menu_replay {
 public:
  // Its run gives 1 = saved; 0 = cancelled, or the file could not be written.
  menu_replay_save();

  void update(int bits) override;
  void draw() const override;
};
