/*
 * Runs a yes/no question built from a YesNoQuestion, which names the list file holding the item
 * texts and the heading label. The scene starts with the cursor and result on No, so cancel
 * answers No. Item 3 is never a row; its description fills the upper window as the question.
 */
#include "frontend/select_ync.h"

#include <algorithm>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/save_data.h"

namespace {
constexpr int kItems = 4;
constexpr int kYes = 0, kNo = 1;
constexpr int kQuestionItem = 3;  // its description is the question above the rows
}  // namespace

const YesNoQuestion kGameDataResetQuestion{"list_game_data_reset.txt", labels::kGameDataReset};
const YesNoQuestion kScoreResetQuestion{"list_score_reset.txt", labels::kScoreReset};

void select_ync::set_up() {
  reset_scene();
  cursor = 1;
  result = kNo;
  list_x = 132;
  list_y = 120;
  backdrop_alpha = 200;
  visible_ids = {kYes, kNo};
  item_count = static_cast<int>(visible_ids.size());
  make_items(kItems);
  load_item_texts(question_.listFile);
  items[kYes].label = "Yes";
  items[kNo].label = "No";
  use_font(16);
}

void select_ync::update(int bits) {
  animate_labels(128, 255);
  tick_cool_down();
  const MenuKey key = standard_keys(bits, MenuAxis::kVertical);
  if (key == MenuKey::kDecide) {
    // Any item other than Yes answers No.
    result = cursor_item() == kYes ? kYes : kNo;
    done = 1;
  }
  if (key == MenuKey::kCancel) done = 1;
}

void select_ync::draw() {
  plat::setFontSize(16);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, list_x, 0, fixedLabel(question_.heading).c_str());
  draw_row_labels(list_x);
  const int spacing = font_size + 4;
  // The question window is eight lines of font_size + 4 plus padding, and the description window
  // below it is four lines.
  draw_window_frame(56, 120, 544, 8 + 8 * spacing);
  draw_wrapped_text(64, 128, 32, spacing, clean_text(items[kQuestionItem].description));
  draw_window_frame(56, 344, 544, 8 + 4 * spacing);
  draw_cursor_description(64, 352, 32, spacing);
}

int select_ync::run() {
  enter_scene("select_ync");
  set_up();
  runSceneFrames(*this);
  // The save data is written on every exit, whichever answer was given.
  writeSaveData();
  return result;
}
