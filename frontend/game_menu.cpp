/*
 * Implements the machinery shared by the menu scenes: turning input bits into menu keys, the key
 * latch, cursor movement, the label fade, drawing the row window and label column, and releasing
 * pictures. Each frame a scene's input goes through latch_open or standard_keys; standard_keys
 * asks menuKeyOf for the key, moves the cursor or sounds decide and cancel, and sets key_latch
 * after any action, so nothing repeats until every latch key is released. The destructor releases
 * the owned lists from index 2 on and every item's pictures.
 */
#include "frontend/game_menu.h"

#include <algorithm>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/key_config.h"

namespace {
// Sizes of the owned lists: two empty, four of 8 entries, five of 16, one of 1.
constexpr std::array<int, kOwnedImageLists> kOwnedListSizes = {0, 0, 8, 8, 8, 8, 16, 16, 16, 16, 16, 1};
// Lists 0 and 1 are never released by the destructor; kOwnedListSizes gives both size 0.
constexpr int kFirstReleasedList = 2;

void releaseIfHeld(int& image) {
  // Handles of 0 or below count as empty; resetting to 0 makes a second call release nothing.
  if (image > 0) plat::releaseImage(image);
  image = 0;
}
}  // namespace

void releaseItemImages(cMenu& item) {
  releaseIfHeld(item.card_image);
  for (int& image : item.images) releaseIfHeld(image);
  item.images.clear();
}

bool backPressed(int bits, int cancelMask) { return escPressed(bits) || (bits & kButtonBits) == cancelMask; }

MenuKey menuKeyOf(int bits, MenuAxis axis, int okMask, int cancelMask, MenuBack back) {
  constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;
  const bool vertical = axis != MenuAxis::kHorizontal;
  const int next = vertical ? kDown : kRight;
  const int previous = vertical ? kUp : kLeft;
  // Directions are checked before buttons, so a direction wins when both are held; with kBoth,
  // down and up win over right and left.
  if (bits & next) return MenuKey::kNext;
  if (bits & previous) return MenuKey::kPrevious;
  if (axis == MenuAxis::kBoth && (bits & kRight)) return MenuKey::kSideNext;
  if (axis == MenuAxis::kBoth && (bits & kLeft)) return MenuKey::kSidePrevious;
  const int buttons = bits & kButtonBits;
  // An exact match: with okMask 0x10, bits 0x30 are not a decide.
  if (buttons == okMask) return MenuKey::kDecide;
  if (back != MenuBack::kNone && escPressed(bits)) return MenuKey::kCancel;
  if (back == MenuBack::kCancelOrEsc && buttons == cancelMask) return MenuKey::kCancel;
  return MenuKey::kNone;
}

game_menu::game_menu() : move_sound(seSounds[se::kHit]), decide_sound(seSounds[se::kGet1]) {
  for (int list = 0; list < kOwnedImageLists; ++list) owned_images[list].assign(kOwnedListSizes[list], 0);
}

game_menu::~game_menu() {
  for (int list = kFirstReleasedList; list < kOwnedImageLists; ++list)
    for (int& image : owned_images[list]) releaseIfHeld(image);
  for (cMenu& item : items) releaseItemImages(item);
}

void game_menu::enter_scene(const char* className) { plat::trace(className); }

void game_menu::reset_scene() {
  input_bits = 0;
  key_latch = 1;
  cool_down = 0;
  result = 0;
  side_value = 0;
  cursor = 0;
  done = 0;
  idle_frames = 0;
}

void game_menu::use_font(int size) {
  font_size = size;
  plat::setFontSize(font_size);
}

bool game_menu::latch_open(int bits) {
  input_bits = bits;
  if (keysReleased(bits)) key_latch = 0;
  return key_latch == 0;
}

void game_menu::make_items(int count) { items.assign(count, cMenu{}); }

void game_menu::animate_labels(int low, int high) {
  for (int row = 0; row < static_cast<int>(visible_ids.size()); ++row) {
    const int id = visible_ids[row];
    if (id < 0 || id >= static_cast<int>(items.size())) continue;
    int& brightness = items[id].brightness;
    brightness += row == cursor ? 16 : -8;
    brightness = std::clamp(brightness, low, high);
  }
}

void game_menu::tick_cool_down() {
  if (cool_down > 0) --cool_down;
}

int game_menu::cursor_item() const {
  if (cursor < 0 || cursor >= static_cast<int>(visible_ids.size())) return -1;
  return visible_ids[cursor];
}

void game_menu::play_move_sound() const { plat::playSound(move_sound, plat::kPlayBack, true); }

void game_menu::play_decide_sound() const { plat::playSound(decide_sound, plat::kPlayBack, true); }

void game_menu::move_cursor(int delta) {
  play_move_sound();
  key_latch = 1;
  if (item_count <= 0) return;
  // Wraps both ways: cursor 0, delta -1 and 5 items give ((-1 % 5) + 5) % 5 = 4. With no items the
  // sound plays and the latch is set, but the cursor stays.
  cursor = ((cursor + delta) % item_count + item_count) % item_count;
}

MenuKey game_menu::standard_keys(int bits, MenuAxis axis, MenuBack back) {
  if (!latch_open(bits)) return MenuKey::kNone;
  const MenuKey key = menuKeyOf(bits, axis, keyConfig[0], keyConfig[1], back);
  switch (key) {
    case MenuKey::kNext: move_cursor(1); break;
    case MenuKey::kPrevious: move_cursor(-1); break;
    case MenuKey::kDecide:
    case MenuKey::kCancel: play_decide_sound(); break;
    case MenuKey::kSideNext:
    case MenuKey::kSidePrevious:
    case MenuKey::kNone: break;
  }
  // Side keys latch too, though this method does nothing else with them.
  if (key != MenuKey::kNone) key_latch = 1;
  return key;
}

void game_menu::after_sub_scene() {
  plat::setFontSize(font_size);
  key_latch = 1;
}

// Cursor 10 starts the window at row 4; from cursor 13 on it starts at row 7.
int game_menu::first_shown_row() const { return std::clamp(cursor - 6, 0, 7); }

int game_menu::rows_shown() const {
  const int rows = static_cast<int>(visible_ids.size());
  // With 12 rows and cursor 10: first row 4, so 8 rows are shown.
  return std::clamp(rows - first_shown_row(), 0, kRowsShown);
}

void game_menu::draw_row_labels(int x) const {
  const int first = first_shown_row();
  for (int row = first; row < first + rows_shown(); ++row) {
    // Shown rows map to items through visible_ids; ids outside items are skipped.
    const int id = visible_ids[row];
    if (id < 0 || id >= static_cast<int>(items.size())) continue;
    const cMenu& item = items[id];
    drawTextFaded(font::kMedium, x, shown_row_y(row), item.label.c_str(), 255, item.brightness);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
}

void game_menu::draw_cursor_description(int x, int y, int width, int spacing) const {
  const int id = cursor_item();
  if (id >= 0 && id < static_cast<int>(items.size()))
    draw_wrapped_text(x, y, width, spacing, clean_text(items[id].description));
}

void game_menu::draw_label_column() const {
  // Here the row is the item id itself, not looked up through visible_ids.
  for (int row = 0; row < item_count && row < static_cast<int>(items.size()); ++row)
    drawText(font::kLarge, list_x + 36, list_y + row_pitch * row, items[row].label.c_str());
  drawText(font::kLarge, list_x + 4, list_y + row_pitch * cursor, ">");
}

void drawCentred(int image, int x, int y, int alpha) {
  plat::setBlendMode(plat::kBlendAlpha, alpha);
  plat::drawRotated(x, y, 1.0, 0.0, image, true);
}
