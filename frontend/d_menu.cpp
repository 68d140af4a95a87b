/*
 * Animates a dMenu pop-up: start places it at a random point and resets it to the growing phase,
 * run advances it once a frame, and draw renders it. In phase 0 it brightens by 32 and grows each
 * frame; after 120 frames it fades by 2 a frame while shrinking until its brightness reaches 0.
 */
#include <algorithm>

#include "frontend/game_menu.h"
#include "platform/platform.h"
#include "world/random.h"

namespace {
constexpr int kScaleOne = 65535;
constexpr int kGrowStartScale = 32768;
constexpr int kSmallestGrowingScale = 28682;
constexpr int kHoldFrames = 120;
}  // namespace

void dMenu::start() {
  active = 1;
  const int x = game::rand() % 64;
  const int y = game::rand() % 64;
  // Positions are in 1/1024 pixel: pixel x 96..159, y 64..127.
  pos_x = (96 + x) * 1024;
  pos_y = (64 + y) * 1024;
  timer = 0;
  phase = 0;
  image_index = 0;
  brightness = 0;
  scale = kGrowStartScale;
}

int dMenu::run() {
  age = std::min(age + 2, 65535);
  if (active != 1) return 0;
  if (phase == 0) {
    brightness = std::clamp(brightness + 32, 0, 255);
    if (scale < kSmallestGrowingScale) scale = kGrowStartScale;
    // From 32768, adding 4086 a frame gives 65456 after 8 frames and the cap 65535 on the ninth.
    scale = std::min(scale + 4086, kScaleOne);
    if (++timer > kHoldFrames) {
      phase = 1;
      timer = 0;
    }
  } else {
    brightness = std::clamp(brightness - 2, 0, 255);
    scale -= 256;
    if (brightness == 0) active = 0;
  }
  return 0;
}

void dMenu::draw(int shade) const {
  if (active != 1 || mode == 2) return;
  if (image_index < 0 || image_index >= static_cast<int>(images.size())) return;
  plat::setBrightness(shade, shade, shade);
  // The alpha is scaled by the shade: brightness 255 with shade 128 gives 128.
  plat::setBlendMode(plat::kBlendAlpha, brightness * shade / 255);
  plat::drawRotated(pos_x / 1024, pos_y / 1024, static_cast<double>(scale) / kScaleOne, 0.0, images[image_index], true);
  plat::setBrightness(255, 255, 255);
  plat::setBlendMode(plat::kBlendAlpha, 255);
}
