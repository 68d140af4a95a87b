/*
 * Runs the game mode select: set_up lists Easy, Normal and Hard, and adds score attack when unlock
 * flag 0 is set. make_cards renders a description card for items 0 to 4 into target images. Each
 * frame, update handles the horizontal list, cancel and the timeout, while draw shows the labels
 * and the general card 4 above them, which is never a row.
 */
#include "frontend/select_game_mode.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/scene_loop.h"
#include "frontend/scenes.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/save_data.h"

namespace {
constexpr int kItems = 8;
constexpr const labels::Place& kLabelPlace = labels::kGameModePlace;
constexpr auto& kLabels = labels::kGameModes;
constexpr int kScoreAttack = 3;
constexpr int kGeneralCard = 4;  // never listed: its card stands above the list
constexpr int kCards = 5;
constexpr int kCardW = 560, kCardH = 160;
constexpr int kIdleLimit = 600;
}  // namespace

void select_game_mode::set_up() {
  reset_scene();
  list_x = 146;
  list_y = 64;
  // The cursor starts on Normal, the second row.
  cursor = 1;
  make_items(kItems);
  for (int id = 0; id < static_cast<int>(std::size(kLabels)); ++id) items[id].label = fixedLabel(kLabels[id]);
  label_font = placeFont(kLabelPlace);
  load_item_texts("list_game_mode.txt");
  visible_ids = {0, 1, 2};
  if (saveData.unlockFlags[0] == 1) visible_ids.push_back(kScoreAttack);
  item_count = static_cast<int>(visible_ids.size());
  use_font(16);
}

void select_game_mode::make_cards() {
  for (int id = 0; id < kCards; ++id) {
    const int card = plat::makeTargetImage(kCardW, kCardH);
    // A card that cannot be made is skipped, leaving the item's card_image as make_items set it.
    if (card < 0) continue;
    plat::setDrawTarget(card);
    draw_window_frame(16, 16, 528, 128);
    draw_wrapped_text(24, 24, 31, 20, clean_text(items[id].description));
    items[id].card_image = card;
  }
  // Each card redirected drawing to itself, so drawing returns to the back buffer after the loop.
  plat::setDrawTarget(plat::kBackBuffer);
}

void select_game_mode::update(int bits) {
  animate_labels(128, 255);
  const MenuKey key = standard_keys(bits, MenuAxis::kHorizontal);
  if (key == MenuKey::kNext || key == MenuKey::kPrevious) idle_frames = 0;
  if (key == MenuKey::kDecide) {
    result = cursor_item();
    done = 1;
  }
  // The cancel button keeps the mode 0; Esc leads back to the title.
  if (key == MenuKey::kCancel) {
    if (escPressed(bits)) result = kBackOut;
    done = 1;
  }
  // Left alone, the scene takes the mode under the cursor (ids equal rows).
  if (++idle_frames > kIdleLimit && !done) {
    result = cursor;
    done = 1;
  }
}

void select_game_mode::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, 146, 0, "Game Mode Select");
  drawCentred(items[kGeneralCard].card_image, 320, 192);
  for (int row = 0; row < static_cast<int>(visible_ids.size()); ++row) {
    const cMenu& item = items[visible_ids[row]];
    drawTextFaded(label_font, 48 + 96 * row, 64, item.label.c_str(), 255, item.brightness);
    // A card sits 1.5 pixels lower per brightness step below 255 and fades with its label: at 128
    // it is 190 pixels down.
    drawCentred(item.card_image, 320, 384 + (255 - item.brightness) * 15 / 10, item.brightness);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  // Counts down from 10 to 0 over the 600 idle frames.
  drawNumber(10 - idle_frames / 60, 400, 384, 1, font::kLarge);
}

int select_game_mode::run() {
  enter_scene("select_game_mode");
  set_up();
  make_cards();
  runSceneFrames(*this);
  return result;
}
