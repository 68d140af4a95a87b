// The replay list of the title: choosing a slot reads it and, when its check
// value holds, takes its run into the run state for playing.
#pragma once

#include "frontend/menu_replay.h"

class menu_replay_load : public menu_replay {
 public:
  // Its run gives 2 = the chosen replay is loaded for playing; 0 = back, or
  // a replay that cannot be played (nothing is loaded).
  menu_replay_load();

  void update(int bits) override;
  void draw() const override;
};
