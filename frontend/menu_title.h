// The title menu: the hub of the program. Starts a game, opens the other
// front-end screens as sub-scenes, plays a replay or the attract demo, quits.
#pragma once

#include <functional>

#include "frontend/game_menu.h"
#include "platform/platform.h"

class menuTitle : public game_menu {
 public:
  // 1 = start a game; 2 = play the replay loaded into the run state. The quit
  // item ends the process and does not return.
  int run() override;

  int32_t code_stage = 0;  // progress through the debug sequence
  int32_t logo_timer = 0;  // drives the logo's entrance; falls from 256 to 0

  void set_up();
  // One frame of logic for the input bits; `keyHeld` tests a key by scan code.
  void update(int bits, const std::function<int(int)>& keyHeld);
  void update(int bits) { update(bits, plat::keyHeld); }
  void draw();

 private:
  void decide(int id);
  void advance_debug_code(const std::function<int(int)>& keyHeld);
};
