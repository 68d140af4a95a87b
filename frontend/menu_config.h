// The configuration menu: the settings of the save data, each stepped with
// Right and Left and in force at once; the key configuration; the reset of
// the settings. The save data is written when the menu ends.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/game_menu.h"
#include "platform/platform.h"

class menu_config : public game_menu {
 public:
  // Always 0.
  int run() override;

  int32_t code_stage = 0;  // progress through the hidden key sequence, 0..4
  int32_t code_timer = 0;  // frames left to finish it

  // Row ids. Rows 0..10 edit the settings of the save data in field order.
  enum Row {
    kStory = 0,
    kAdult,
    kSeVolume,
    kBgmVolume,
    kEffect,
    kEnemyScore,
    kEnemyGauge,
    kScreenshot,
    kScoreTable,
    kStageSelect,
    kWindowSize,
    kKeyConfig,
    kWindowMode,
    kFullscreenMode,
    kDefaults,
    kBack,
    kRowCount
  };
  static constexpr int kValueRows = kWindowSize + 1;

  void set_up();
  // One frame of logic; `keyHeld` tests a key by scan code.
  void update(int bits, const std::function<int(int)>& keyHeld);
  void update(int bits) { update(bits, plat::keyHeld); }
  void draw();

  // Whether a row is listed now (by the edition and the unlock flags).
  static bool listed(int id);
  // The value of a setting row after one step Right (direction 1) or Left
  // (direction -1).
  static int32_t stepped(int id, int32_t value, int direction);
  // The setting a value row edits.
  static int32_t& setting(int id);

 private:
  void flip_unlock_flags(const std::function<int(int)>& keyHeld);
  void advance_code(int bits, const std::function<int(int)>& keyHeld);
  void step_row(int id, int direction);
  void decide(int id);
  void draw_value(int id, int y) const;
  void draw_debug_panel() const;
};
