#include "frontend/menu_stage_select.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "frontend/scenes.h"
#include "platform/platform.h"

namespace {
constexpr const char* kLabels[] = {"Stage 1", "Stage 2", "Stage 3", "Stage 4", "Stage 5", "Stage 6"};
constexpr int kItems = 6;
constexpr int kListed = 2;  // this edition offers the first two
}  // namespace

void menu_stage_select::set_up() {
  reset_scene();
  list_x = 146;
  list_y = 128;
  item_count = kListed;
  row_pitch = 48;
  make_items(kItems);
  for (int id = 0; id < kItems; ++id) items[id].label = kLabels[id];
}

void menu_stage_select::update(int bits) {
  // Deciding, or waiting too long, takes the stage under the cursor; Esc (no
  // cancel button here) leads back to the character select.
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical, MenuBack::kEsc);
  if (key == MenuKey::kCancel) {
    result = kBackOut;
    done = 1;
    return;
  }
  const bool decided = key == MenuKey::kDecide;
  ++idle_frames;
  if (decided || idle_frames > kTimeLimit) {
    result = cursor + 1;
    done = 1;
  }
}

void menu_stage_select::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, 146, 64, "StageSelect");
  draw_label_column();
}

int menu_stage_select::run() {
  enter_scene("menu_stage_select");
  set_up();
  runSceneFrames(*this);
  return result;
}
