/*
 * Lets the player choose a slot and writes the run just ended into it. On OK over a slot, update
 * copies the run into the record and writes it. It keeps the write's notice for run to show at the
 * end. OK on item 0 ends with result 0.
 */
#include "frontend/menu_replay_save.h"

#include "frontend/scenes.h"
#include "records/replay/replay_run.h"

menu_replay_save::menu_replay_save() : menu_replay("menu_replay_save", "Cancel") {}

void menu_replay_save::update(int bits) {
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical);
  if (key == MenuKey::kCancel) done = 1;
  if (key != MenuKey::kDecide) return;
  done = 1;
  result = 0;
  const int slot = cursor_item();
  if (slot <= 0) return;
  fillReplayFromRun(*record);
  const ReplayWriteResult written = writeReplay(slot, *record);
  closing_notice = written.notice;
  // The write's own report decides the result.
  result = written.written ? 1 : 0;
}

void menu_replay_save::draw() const { draw_list("REPLAY SAVE"); }

void runReplaySave() {
  menu_replay_save scene;
  scene.run();
}
