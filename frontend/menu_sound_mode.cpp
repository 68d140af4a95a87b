/*
 * Runs the sound test as a vertical list: set_up fills seventeen rows with their texts, then
 * runSceneFrames calls update and draw each frame until done is set. Deciding any row but the last
 * plays the track that track_of_row maps to the cursor row, and the scene stays open. Deciding the
 * last row sets result to 2 and ends; cancel ends without touching result.
 */
#include "frontend/menu_sound_mode.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"

namespace {
constexpr int kFirstStageRow = 9, kFirstStageTrack = 16;
constexpr int kResultBack = 2;
}  // namespace

int menu_sound_mode::track_of_row(int row) {
  if (row < 0 || row >= kBackRow) return -1;
  // Rows below 9 play the track of the same number; later rows skip ahead to 16, so row 9 plays 16
  // and row 15 plays 22.
  return row < kFirstStageRow ? row : kFirstStageTrack + row - kFirstStageRow;
}

void menu_sound_mode::set_up() {
  reset_scene();
  list_x = 146;
  list_y = 64;
  item_count = kRows;
  visible_ids.clear();
  for (int row = 0; row < kRows; ++row) visible_ids.push_back(row);
  make_items(kRows);
  load_item_texts("list_sound_mode.txt");
  use_font(16);
}

void menu_sound_mode::update(int bits) {
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical);
  if (key == MenuKey::kDecide) {
    if (cursor == kBackRow) {
      result = kResultBack;
      done = 1;
    } else {
      playMusic(track_of_row(cursor));
    }
  }
  if (key == MenuKey::kCancel) done = 1;
}

void menu_sound_mode::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, 146, 0, fixedLabel(labels::kSoundMode).c_str());
  for (int row = 0; row < kRows; ++row) draw_wrapped_text(146, 64 + 20 * row, 20, 16, items[row].description);
  drawText(font::kMedium, 130, 64 + 20 * cursor, ">");
}

int menu_sound_mode::run() {
  enter_scene("menu_sound_mode");
  set_up();
  runSceneFrames(*this);
  return result;
}

int runSoundModeScene() {
  menu_sound_mode scene;
  return scene.run();
}
