#include "frontend/menu_secret.h"

#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/key_config.h"

namespace {
constexpr int kItems = 16;
constexpr int kLinesShown = 14;
constexpr int kPictureW = 640, kPictureH = 400;
}  // namespace

void menu_secret::set_up() {
  reset_scene();
  make_items(kItems);
  load_item_texts("list_secret.txt");
  use_font(16);
  const int image = plat::makeTargetImage(kPictureW, kPictureH);
  if (image < 0) return;
  picture() = image;
  plat::setDrawTarget(image);
  plat::clearTarget();
  draw_window_frame(16, 16, 608, 368);
  for (int k = 0; k < kLinesShown; ++k) draw_wrapped_text(24, 24 + 24 * k, 36, 24, items[k].description);
  plat::setDrawTarget(plat::kBackBuffer);
}

void menu_secret::update(int bits) {
  const bool open = latch_open(bits);
  const int buttons = bits & kButtonBits;
  // Cancel ends the screen at once; OK and Esc only after every key was
  // released (Esc still held from the screen before must not leave this one).
  if (buttons == keyConfig[1] || (open && (buttons == keyConfig[0] || escPressed(bits)))) {
    play_decide_sound();
    done = 1;
  }
}

void menu_secret::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  if (picture() > 0) drawCentred(picture(), 320, 240);
}

int menu_secret::run() {
  enter_scene("menu_secret");
  set_up();
  runSceneFrames(*this);
  return 0;
}

int runSecretScene() {
  menu_secret scene;
  return scene.run();
}
