#include "frontend/menu_replay_save.h"

#include "frontend/scene_loop.h"
#include "frontend/scenes.h"
#include "records/replay/replay_run.h"

void menu_replay_save::set_up() { menu_replay::set_up("Cancel"); }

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
  result = written.written ? 1 : 0;
}

void menu_replay_save::draw() const { draw_list("REPLAY SAVE"); }

int menu_replay_save::run() {
  enter_scene("menu_replay_save");
  set_up();
  for (const ReplayNotice& notice : slots.notices) showReplayNotice(notice);
  runSceneFrames(*this);
  showReplayNotice(closing_notice);
  return result;
}

void runReplaySave() {
  menu_replay_save scene;
  scene.run();
}
