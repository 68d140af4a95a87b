/*
 * Shows the bonus-archive password on the menu background until it is dismissed. The password is
 * fixed at build time, and its length is checked when compiling. run sets the scene up and lets
 * runSceneFrames drive update and draw.
 */
#include "frontend/menu_pass.h"

#include <string_view>

#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/key_config.h"

#ifndef VELKARO_BONUS_PASSWORD
#define VELKARO_BONUS_PASSWORD "HF4-CG-7Q2X-K9"
#endif

namespace {
constexpr std::string_view kPassword = VELKARO_BONUS_PASSWORD;
// A build that sets the macro to a text of any other length fails to compile here.
static_assert(kPassword.size() == 14, "the bonus-archive password has 14 characters");
}  // namespace

const char* bonusArchivePassword() { return kPassword.data(); }

void menu_pass::set_up() {
  reset_scene();
  use_font(24);
}

void menu_pass::update(int bits) {
  if (!latch_open(bits)) return;
  // OK counts only when its bits are exactly the button bits held, as an equality test on
  // keyConfig[0]; cancel goes through backPressed with keyConfig[1].
  if ((bits & kButtonBits) == keyConfig[0] || backPressed(bits, keyConfig[1])) done = 1;
}

void menu_pass::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  draw_wrapped_text(16, 40, 40, 24, "Zip Pass");
  draw_wrapped_text(16, 88, 40, 24, bonusArchivePassword());
}

int menu_pass::run() {
  enter_scene("menu_pass");
  set_up();
  runSceneFrames(*this);
  return 0;
}

int runPassScene() {
  menu_pass scene;
  return scene.run();
}
