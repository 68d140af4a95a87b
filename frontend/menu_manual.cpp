/*
 * Shows the manual entries from the language folder as a scrolling column of titles, with the text
 * of the entry under the cursor beside it. set_up copies entry r into item r and row r.
 * first_title picks the first title drawn so that the cursor keeps two rows above it where the
 * list allows.
 */
#include "frontend/menu_manual.h"

#include <algorithm>

#include "assets/catalogue.h"
#include "frontend/manual_file.h"
#include "frontend/scene_loop.h"
#include "frontend/sub_scenes.h"
#include "frontend/text.h"
#include "platform/platform.h"

void menu_manual::set_up() {
  reset_scene();
  list_x = 132;
  list_y = 120;
  item_count = 0;
  make_items(kManualEntries);
  // Row r is item r.
  visible_ids.clear();
  for (const ManualEntry& entry : readManual()) {
    items[item_count].label = entry.label;
    items[item_count].description = entry.description;
    visible_ids.push_back(item_count);
    ++item_count;
  }
  use_font(16);
}

int menu_manual::first_title() const {
  // With, say, 5 titles shown and 12 entries, cursor 9 gives min(7, 7) = 7. A list shorter than
  // kTitlesShown makes the upper bound negative, and the max below brings it back to 0.
  const int first = std::min(std::max(cursor - 2, 0), item_count - kTitlesShown);
  return std::max(first, 0);
}

void menu_manual::update(int bits) {
  animate_labels(128, 255);
  tick_cool_down();
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical);
  // Decide and Cancel both close the manual; the cursor only picks which text is shown.
  if (key == MenuKey::kDecide || key == MenuKey::kCancel) done = 1;
}

void menu_manual::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  draw_window_frame(24, 56, 144, 404);
  const int first = first_title();
  // Each title gets an 84-pixel slot and is wrapped at 8 characters, drawn at its own item's
  // brightness.
  for (int k = 0; k < kTitlesShown && first + k < item_count; ++k) {
    const cMenu& item = items[first + k];
    plat::setBlendMode(plat::kBlendAlpha, item.brightness);
    draw_wrapped_text(32, 64 + 84 * k, 8, 20, clean_text(item.label));
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  draw_window_frame(200, 56, 416, 404);
  draw_cursor_description(208, 64, 25, 22);
}

int menu_manual::run() {
  enter_scene("menu_manual");
  set_up();
  runSceneFrames(*this);
  return 0;
}

int runManualScene() {
  menu_manual scene;
  return scene.run();
}
