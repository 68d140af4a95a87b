/*
 * Runs the continue prompt: a two-row Yes/No list whose result, kContinue or kGiveUp, run returns.
 * update sets the result on a decision or once idle_frames passes kTimeLimit. draw shows the
 * seconds left and the credits.
 */
#include "frontend/menu_continue.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "platform/platform.h"
#include "world/run_state.h"

namespace {
enum Row { kYes = 0, kNo, kRows };
}  // namespace

void menu_continue::set_up() {
  // The latch set: a button still held from play must be let go before it
  // can choose.
  reset_scene();
  list_x = 146;
  list_y = 240;
  item_count = kRows;
  row_pitch = 48;
  make_items(kRows);
  items[kYes].label = "Yes";
  items[kNo].label = "No";
}

void menu_continue::update(int bits) {
  if (standard_keys(bits, MenuAxis::kVertical, MenuBack::kNone) == MenuKey::kDecide) {
    // Yes with no continues left does nothing, leaving only No or the time limit to end the
    // prompt.
    if (cursor == kYes && ::run.continuesLeft > 0) {
      result = kContinue;
      done = 1;
    } else if (cursor == kNo) {
      result = kGiveUp;
      done = 1;
    }
  }
  // idle_frames grows every frame here, whatever is pressed, so the prompt gives up after 600
  // frames.
  if (++idle_frames > kTimeLimit && !done) {
    result = kGiveUp;
    done = 1;
  }
}

void menu_continue::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  draw_label_column();
  drawText(font::kLarge, 146, 176, "Continue");
  // Whole seconds left: at idle_frames 59, (600 - 59) / 60 = 9.
  drawNumber((kTimeLimit - idle_frames) / 60, 354, 176, 1, font::kLarge);
  drawText(font::kLarge, 146, 432, "Credit");
  drawNumber(::run.continuesLeft, 302, 432, 1, font::kLarge);
}

int menu_continue::run() {
  enter_scene("menu_continue");
  set_up();
  runSceneFrames(*this);
  return result;
}
