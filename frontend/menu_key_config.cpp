#include "frontend/menu_key_config.h"

#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/key_config.h"

namespace {
constexpr const char* kLabels[menu_key_config::kRowCount] = {"Back", "Shot [OK]", "Bomb [Cancel]",  "Rapid",
                                                             "None", "Pause",     "Screen Capture", "Default"};
constexpr int kDown = 1, kUp = 8;
constexpr int kFirstButton = 16;
}  // namespace

int menu_key_config::button_number(int mask) {
  if (mask < kFirstButton) return 0;
  int number = 0;
  for (unsigned bits = static_cast<unsigned>(mask) / kFirstButton; bits != 0; bits >>= 1) ++number;
  return number;
}

void menu_key_config::set_up() {
  reset_scene();
  row_pitch = 32;
  list_x = 32;
  list_y = 64;
  item_count = kRowCount;
  visible_ids.clear();
  for (int row = 0; row < kRowCount; ++row) visible_ids.push_back(row);
  make_items(kRowCount);
  for (int row = 0; row < kRowCount; ++row) items[row].label = kLabels[row];
  load_item_texts("list_key_config.txt");
}

void menu_key_config::update(int bits) {
  animate_labels(128, 255);
  if (!latch_open(bits)) return;
  // Every button is the player's to assign here, the cancel button too, so
  // Esc is the way back: it leaves the screen from any row and assigns
  // nothing, however the buttons have been set.
  if (escPressed(bits)) {
    play_decide_sound();
    key_latch = 1;
    result = 0;
    done = 1;
    return;
  }
  if (bits & kDown) {
    move_cursor(1);
  } else if (bits & kUp) {
    move_cursor(-1);
  }
  // Every button acts on the row under the cursor, the cancel button too.
  if ((bits & kButtonBits) == 0) return;
  play_decide_sound();
  key_latch = 1;
  if (cursor == kBack) {
    result = 0;
    done = 1;
  } else if (cursor == kDefault) {
    setDefaultKeyConfig(keyConfig);
  } else if (isOneButton(bits / kFirstButton * kFirstButton)) {
    // One button and no key above the eight buttons; directions do not count.
    keyConfig[cursor - kFirstAction] = bits & kButtonBits;
  }
}

void menu_key_config::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, list_x, list_y - 48, fixedLabel(labels::kKeyConfig).c_str());
  for (int row = 0; row < kRowCount; ++row) {
    const int b = items[row].brightness;
    plat::setBlendMode(plat::kBlendAlpha, b);
    plat::setBrightness(b, b, b);
    const int y = list_y + row_pitch * row;
    drawText(font::kLarge, list_x + 36, y, items[row].label.c_str());
    if (row >= kFirstAction && row <= kLastAction) {
      char number[16];
      std::snprintf(number, sizeof number, "%2d", button_number(keyConfig[row - kFirstAction]));
      drawText(font::kLarge, list_x + 388, y, number);
    }
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  plat::setBrightness(255, 255, 255);
  drawText(font::kLarge, list_x + 4, list_y + row_pitch * cursor, ">");
  draw_window_frame(56, 376, 32 * font_size + 16, 3 * font_size + 20);
  draw_cursor_description(64, 384, 32, font_size + 4);
}

int menu_key_config::run() {
  enter_scene("menu_key_config");
  set_up();
  runSceneFrames(*this);
  writeKeyConfig();
  return result;
}

int runKeyConfigScene() {
  menu_key_config scene;
  return scene.run();
}
