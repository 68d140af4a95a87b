#include "frontend/menu_replay_load.h"

#include "frontend/sub_scenes.h"
#include "records/replay/replay_run.h"

namespace {
constexpr int kPlay = 2;
}  // namespace

menu_replay_load::menu_replay_load() : menu_replay("menu_replay_load", "Back") {}

void menu_replay_load::update(int bits) {
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical);
  if (key == MenuKey::kCancel) done = 1;
  if (key != MenuKey::kDecide) return;
  const int slot = cursor_item();
  // An empty slot holds no run: choosing it starts nothing, and the list stays.
  if (slot > 0 && slots.slots[slot - 1].empty) return;
  done = 1;
  result = 0;
  if (slot <= 0) return;
  const ReplayReadResult read = readReplay(slot, *record);
  closing_notice = read.notice;
  // An edited file (its check value no longer holds), one gone or damaged
  // since the list was read, or one naming no mode of the game is not played.
  if (read.status != ReplayStatus::ok || !replayModeKnown(*record)) return;
  loadReplayIntoRun(*record);
  result = kPlay;
}

void menu_replay_load::draw() const { draw_list("REPLAY LOAD"); }

int runReplayLoadScene() {
  menu_replay_load scene;
  return scene.run();
}
