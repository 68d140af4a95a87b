#include "frontend/menu_pause.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "frontend/sub_scenes.h"
#include "frontend/text.h"
#include "platform/platform.h"

namespace {
constexpr const char* kLabels[] = {"Back to Game", "Manual", "Config", "Back to Title Menu"};
}  // namespace

void menu_pause::set_up() {
  reset_scene();
  list_x = 64;
  list_y = 96;
  row_pitch = 40;
  make_items(kRows);
  for (int row = 0; row < kRows; ++row) items[row].label = kLabels[row];
  load_item_texts("list_pause.txt");
  item_count = kRows;
  open_manual = runManualScene;
  open_config = runConfigScene;
}

void menu_pause::update(int bits) {
  // Esc, the key that paused, leads back to the game; the pause menu has no
  // cancel button (in play that button is the magic).
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical, MenuBack::kEsc);
  if (key == MenuKey::kCancel) {
    result = kBackToGame;
    done = 1;
    return;
  }
  if (key != MenuKey::kDecide) return;
  switch (cursor) {
    case kBackToGame:
    case kBackToTitle:
      result = cursor;
      done = 1;
      return;
    case kManual: open_manual(); break;
    case kConfig: open_config(); break;
    default: return;
  }
  // Back from the sub-scene: the plain library font again, and the menu goes on.
  plat::setFontType(0);
  after_sub_scene();
}

void menu_pause::draw() {
  plat::setFontSize(16);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, 64, 32, "Pause");
  draw_window_frame(56, 88, 520, 48);
  draw_window_frame(56, 312, 520, 48);
  draw_label_column();
  if (cursor >= 0 && cursor < item_count) draw_wrapped_text(64, 320, 40, 32, items[cursor].description);
}

int menu_pause::run() {
  enter_scene("menu_pause");
  set_up();
  runSceneFrames(*this);
  return result;
}
