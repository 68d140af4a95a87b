/*
 * Runs the equipment screen. set_up builds one row for each product among the first kEquippable
 * whose owned level is above zero, and it ends the screen at once when there is none. run then
 * loads the sheets, draws the comment picture and hands the scene to runSceneFrames. update
 * changes ::run.equipment levels and the cursor from the input bits, and draw shows the rows
 * around the cursor. ::run.scoreRate is computed from ::run.equipment in set_up and again after
 * the frames.
 */
#include "frontend/weapon_select_loop.h"

#include <algorithm>
#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "world/run_state.h"

namespace {
constexpr int kItems = 2;
constexpr int kCommentItem = 0;
// Direction bits of the input mask that update tests.
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;
constexpr int kRepeatFrom = 31;
constexpr int kIconX = 88, kFirstRowY = 154;
constexpr int kMostPips = 16;
enum WindowSlot { kRowWindow = 0, kDescriptionWindow = 1 };
constexpr int kCommentW = 560, kCommentH = 64;

// The products and what a level of each does.
enum Product { kSpareLives = 0, kNormalShot, kChargedShot, kOptionShot, kInvincibility, kSpeed, kGraze };
}  // namespace

std::string weaponSelectLoop::value_text(int product, int level) {
  char text[32] = "";
  switch (product) {
    // Spare lives show level plus 3: level 2 gives "       5HP".
    case kSpareLives: std::snprintf(text, sizeof text, "    %4dHP", level + 3); break;
    case kNormalShot:
    case kChargedShot:
    case kOptionShot:
    case kSpeed:
    // Ten percent a level: level 3 gives "+     30 %".
    case kGraze: std::snprintf(text, sizeof text, "+%7d %%", level * 10); break;
    // The integer product is divided as a double: level 2 gives 4*30/60.0 = 2.00, so "   2.00 ms".
    case kInvincibility: std::snprintf(text, sizeof text, "%7.2f ms", (level + 2) * 30 / 60.0); break;
    // Other products leave the text empty, so "" is returned.
    default: break;
  }
  return text;
}

void weaponSelectLoop::set_up() {
  reset_scene();
  font_size = 16;
  row_pitch = 48;
  list_x = kIconX;
  list_y = kFirstRowY;
  frame_counter = 0;
  hold_frames = 0;
  make_items(kItems);
  load_item_texts("comment_equip.txt");
  fill_products();
  // Rows follow product order and hold only products that on_list accepts and that are owned at
  // level 1 or more.
  std::vector<int> owned;
  for (int p = 0; p < kEquippable; ++p)
    if (on_list(p) && ownedItems[p].level > 0) owned.push_back(p);
  set_rows(owned);
  // With no rows, done is set, so run skips the pictures and the frames.
  if (item_count == 0) done = 1;
  ::run.scoreRate = scoreRateFor(::run.equipment);
}

void weaponSelectLoop::load_pictures() {
  load_sheet(uicuts::Id::EquipIcon, [this](int slot, int index) -> int* {
    // Icon indexes past icons().size() and pip indexes from 2 up get no destination.
    if (slot == 0 && index < static_cast<int>(icons().size())) return &icons()[index];
    if (slot == 1 && index < 2) return &pips()[index];
    return nullptr;
  });
  load_sheet(uicuts::Id::EquipWindow, [this](int slot, int) -> int* {
    return slot == kRowWindow || slot == kDescriptionWindow ? &windows()[slot] : nullptr;
  });
  load_sheet(uicuts::Id::EquipText,
             [this](int slot, int index) -> int* { return slot == 0 && index == 0 ? &title()[0] : nullptr; });
}

void weaponSelectLoop::make_comment_picture() {
  const int picture = plat::makeTargetImage(kCommentW, kCommentH);
  // If the target image cannot be made, card_image keeps its old value.
  if (picture < 0) return;
  plat::setFontSize(font_size);
  plat::setDrawTarget(picture);
  // At font size 16 the frame is 528 by 28. Its right strip ends at 16+528+16 = 560 = kCommentW,
  // and its bottom strip at 16+28+16 = 60, within kCommentH.
  draw_window_frame(16, 16, 32 * font_size + 16, font_size + 12);
  draw_wrapped_text(24, 24, 31, font_size + 4, clean_text(items[kCommentItem].description));
  plat::setDrawTarget(plat::kBackBuffer);
  items[kCommentItem].card_image = picture;
}

// Left below 0 wraps to the owned level, Right above it wraps to 0.
void weaponSelectLoop::step_level(int product, int delta) {
  // Guards against an out-of-range product, such as a negative value from row_product on an empty
  // list.
  if (product < 0 || product >= kEquippable) return;
  const int owned = ownedItems[product].level;
  int32_t& level = ::run.equipment[product];
  level += delta;
  // With an owned level of 3, stepping left from 0 gives -1 and wraps to 3, and stepping right
  // from 3 gives 4 and wraps to 0.
  if (level < 0) level = owned;
  if (level > owned) level = 0;
}

void weaponSelectLoop::update(int bits) {
  ++frame_counter;
  update_latch(bits, kRepeatFrom);
  // Input acts only while unlatched, and every action below sets the latch again.
  if (key_latch == 0) {
    const int buttons = bits & kButtonBits;
    const bool direction = (bits & (kDown | kLeft | kRight | kUp)) != 0;
    // A level step and a cursor move can both happen in the same frame.
    if (bits & kLeft)
      step_level(row_product(cursor), -1);
    else if (bits & kRight)
      step_level(row_product(cursor), 1);
    // The cursor is clamped to the last row, and stays at 0 when there are no rows.
    if (bits & kDown)
      cursor = std::min(cursor + 1, std::max(item_count - 1, 0));
    else if (bits & kUp)
      cursor = std::max(cursor - 1, 0);
    if (direction) {
      play_move_sound();
      key_latch = 1;
    } else if (backPressed(bits, keyConfig[1])) {
      play_decide_sound();
      key_latch = 1;
      done = 1;
    } else if (buttons == keyConfig[0]) {
      for (int row = 0; row < item_count; ++row) {
        const int p = rows[row];
        if (p >= 0 && p < kEquippable) ::run.equipment[p] = ownedItems[p].level;
      }
      play_decide_sound();
      key_latch = 1;
    }
  }
  // After kTimeLimit frames the screen ends whatever the input.
  if (frame_counter >= kTimeLimit) done = 1;
}

void weaponSelectLoop::draw_row(int shownRow, int row) {
  const int p = rows[row];
  if (p < 0 || p >= kEquippable) return;
  // The y position comes from the on-screen slot, not from the row's index in the list.
  const int y = kFirstRowY + row_pitch * shownRow;
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(windows()[kRowWindow], 320, y);
  const std::string value = value_text(p, ::run.equipment[p]);
  // Rows other than the cursor's are drawn at half alpha.
  plat::setBlendMode(plat::kBlendAlpha, row == cursor ? 255 : 128);
  // The product's own icon, the one the shop shows for it.
  draw_icon(products[p].icon, kIconX, y);
  const int owned = ownedItems[p].level;
  // Draws at most 16 pips, with the equipped picture for k below the chosen level. With 20 owned,
  // 16 pips are drawn and "%+3d" adds " +4".
  for (int k = 0; k < std::min(owned, kMostPips); ++k)
    plat::drawRotated(kIconX + 48 + 16 * k, y, 1.0, 0.0, pips()[k < ::run.equipment[p] ? 0 : 1], true);
  if (owned > kMostPips) {
    char excess[16];
    std::snprintf(excess, sizeof excess, "%+3d", owned - kMostPips);
    drawText(font::kSmall, kIconX + 288, y - 8, excess);
  }
  drawText(font::kMedium, kIconX + 352, y - 8, value.c_str());
}

void weaponSelectLoop::draw() {
  plat::setFontSize(font_size);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawCentred(windows()[kDescriptionWindow], 320, 411);
  drawCentred(title()[0], 320, 32);
  drawCentred(items[kCommentItem].card_image, 320, 96);
  const int first = first_shown(kShownRows);
  for (int r = 0; r < kShownRows; ++r) {
    // The five slots show rows first-2 through first+2, and rows outside the list are skipped.
    const int row = first - 2 + r;
    if (row >= 0 && row < item_count) draw_row(r, row);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  const int p = row_product(cursor);
  // Shows the description of the cursor's product only when the cursor is on a product.
  if (p >= 0) draw_wrapped_text(76, 385, 29, 24, clean_text(products[p].description));
  char rate[32];
  std::snprintf(rate, sizeof rate, "Score Rate %3d", scoreRateFor(::run.equipment));
  drawText(font::kSmall, 64, 456, rate);
}

int weaponSelectLoop::run() {
  enter_scene("weaponSelectLoop");
  set_up();
  if (!done) {
    load_pictures();
    make_comment_picture();
    runSceneFrames(*this);
  }
  ::run.scoreRate = scoreRateFor(::run.equipment);
  return 0;
}
