/*
 * Runs the game-data menu, with rows for the secret screen, the password, the sound test, the
 * reset and back. The first three are listed only when their unlock flags are 1. Decide runs the
 * extras as nested scenes or confirms a reset through runSelectYnc. draw shows the play count
 * summed over six characters and the play time from the save data, and run writes the save data
 * when the scene ends.
 */
#include "frontend/menu_game_data.h"

#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/live_settings.h"
#include "frontend/menu_pass.h"
#include "frontend/menu_secret.h"
#include "frontend/menu_sound_mode.h"
#include "frontend/scene_loop.h"
#include "frontend/scenes.h"
#include "frontend/sub_scenes.h"
#include "platform/platform.h"
#include "records/owned_items.h"
#include "records/save_data.h"

namespace {
constexpr int kItems = 32;
constexpr auto& kLabels = labels::kGameData;
static_assert(std::size(kLabels) == menu_game_data::kRowCount);
// The unlock flag of rows 0..2; the others are always listed.
constexpr int kRowFlags[] = {9, 11, 12};
constexpr int kCountedCharacters = 6;
constexpr int kFramesPerMinute = 3600, kFramesPerSecond = 60;
constexpr int kYes = 0;
}  // namespace

bool menu_game_data::listed(int id) {
  if (id < 0 || id >= kRowCount) return false;
  if (id < kReset) return saveData.unlockFlags[kRowFlags[id]] == 1;
  return true;
}

// The whole save data is replaced by its defaults, then applied so volume and window follow. Owned
// items are cleared and their file written at once, while the save data itself is written only
// when run ends.
void menu_game_data::reset_game_data() {
  saveData = defaultSaveData();
  applyLiveSettings();
  clearOwnedItems();
  writeOwnedItems();
}

void menu_game_data::count_plays() {
  total_plays = 0;
  for (int c = 0; c < kCountedCharacters; ++c) total_plays += saveData.playCount[c];
}

void menu_game_data::set_up() {
  reset_scene();
  list_x = 132;
  list_y = 120;
  count_plays();
  visible_ids.clear();
  for (int id = 0; id < kRowCount; ++id)
    if (listed(id)) visible_ids.push_back(id);
  item_count = static_cast<int>(visible_ids.size());
  // Items are indexed by row id, and descriptions fill them in id order, hidden rows included.
  make_items(kItems);
  load_item_texts("list_game_data.txt");
  for (int id = 0; id < kRowCount; ++id) items[id].label = fixedLabel(kLabels[id]);
  use_font(16);
}

void menu_game_data::decide(int id) {
  switch (id) {
    case kSecret: runSecretScene(); break;
    case kPassword: runPassScene(); break;
    case kSoundMode: runSoundModeScene(); break;
    case kReset:
      if (runSelectYnc() == kYes) {
        reset_game_data();
        // Recounted so the play count drawn after a reset shows the cleared total.
        count_plays();
      }
      break;
    // Back and unknown rows return here, so after_sub_scene follows only the rows that ran a
    // nested scene or the reset prompt.
    case kBack: done = 1; return;
    default: return;
  }
  after_sub_scene();
}

void menu_game_data::update(int bits) {
  animate_labels(128, 255);
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical);
  if (key == MenuKey::kDecide) decide(cursor_item());
  if (key == MenuKey::kCancel) done = 1;
}

void menu_game_data::draw() {
  plat::setFontSize(16);
  drawCentred(menuImages[4], 320, 240);
  char line[64];
  std::snprintf(line, sizeof line, "Play Count %5d", total_plays);
  drawText(font::kMedium, 132, 448, line);
  std::snprintf(line, sizeof line, "Play Time %02d:%02d:%02d", saveData.playHours,
                saveData.playFrames / kFramesPerMinute, saveData.playFrames / kFramesPerSecond % 60);
  drawText(font::kMedium, 132, 464, line);
  drawText(font::kLarge, 132, 0, "CONFIG");
  draw_row_labels(132);
  draw_window_frame(56, 344, 544, 88);
  draw_cursor_description(64, 352, 32, 20);
}

int menu_game_data::run() {
  enter_scene("menu_game_data");
  set_up();
  runSceneFrames(*this);
  writeSaveData();
  return 0;
}

int runGameDataScene() {
  menu_game_data scene;
  return scene.run();
}
