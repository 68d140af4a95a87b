/*
 * Draws the pooled objects over the playfield. drawPoolObjects serves any pool, the two particle
 * passes split the particle pool into animated pieces and score pop-ups, and drawPlayerSlots draws
 * the ship last so it lies over its options. Each object is drawn by drawObject at its screen
 * position, scale and angle, after the caller has set the blend mode for it.
 */
#include "combat/object_draw.h"

#include <cstdio>

#include "assets/bitmap_font.h"
#include "combat/screen_shake.h"
#include "platform/platform.h"
#include "world/playfield.h"
#include "world/units.h"

namespace {

// Angle units to radians: 1024 units × 0.006135 ≈ 6.28, one full turn.
constexpr double kRadiansPerAngleUnit = 0.006135;
constexpr int kAdditiveField = 41;  // particles: variant; player shots: additive flag
constexpr int kPopupValue = 19, kPopupStyle = 20;

// Objects in states 0 and 4 are never drawn.
bool skipped(int state) { return state == 0 || state == 4; }

// Scale is 16.16, so 0x10000 draws at natural size. The masks wrap row and frame into the image
// table, which only works while both table sizes are powers of two.
void drawObject(ObjectPool& pool, int slot) {
  PoolView v(pool);
  plat::drawRotated(screenX(v.x[slot]), screenY(v.y[slot]), v.scale[slot] / 65536.0,
                    v.drawAngle[slot] * kRadiansPerAngleUnit,
                    pool.image(v.imageRow[slot] & (kImageRows - 1), v.frame[slot] & (kImageColumns - 1)), true);
}

// Types 16..23 are score pop-ups, written as text in the second pass rather than drawn as images.
bool isPopup(int type) { return type >= 16 && type <= 23; }

}  // namespace

// Positions are 1024 units per pixel, and the shake offset is converted on its own. Adding 320
// plus viewPanX moves playfield x = 0 onto the screen.
int screenX(int x) { return x / 1024 + shakeX / 1024 + viewPanX + 320; }
int screenY(int y) { return y / 1024 + shakeY / 1024; }

void drawPoolObjects(ObjectPool& pool) {
  PoolView v(pool);
  const int n = pool.slotsInUse();
  for (int i = 0; i < n; ++i) {
    if (skipped(v.state[i])) continue;
    if (pool.field[kAdditiveField][i] != 0) {
      plat::setBlendMode(plat::kBlendAdd, 255);
    } else {
      plat::setBlendMode(plat::kBlendAlpha, v.alpha[i]);
    }
    drawObject(pool, i);
  }
}

void drawParticlesFirstPass() {
  PoolView v(particlePool);
  const int n = particlePool.slotsInUse();
  for (int i = 0; i < n; ++i) {
    if (skipped(v.state[i]) || isPopup(v.type[i])) continue;
    const bool additive = particlePool.field[kAdditiveField][i] != 0;
    plat::setBlendMode(additive ? plat::kBlendAdd : plat::kBlendAlpha, v.alpha[i]);
    drawObject(particlePool, i);
    // Blending is reset after each piece, so later drawing starts unblended.
    plat::setBlendMode(plat::kBlendNone, 255);
  }
}

void drawParticlesSecondPass() {
  PoolView v(particlePool);
  const int n = particlePool.slotsInUse();
  for (int i = 0; i < n; ++i) {
    if (skipped(v.state[i]) || !isPopup(v.type[i])) continue;
    const int value = particlePool.field[kPopupValue][i];
    char text[24];
    // Style 0 pads with a space, 1 shows a plus sign and 2 a multiplier with three digits. Any
    // other style prints six plain digits.
    switch (particlePool.field[kPopupStyle][i]) {
      case 0: std::snprintf(text, sizeof text, " %5d", value); break;
      case 1: std::snprintf(text, sizeof text, "+%5d", value); break;
      case 2: std::snprintf(text, sizeof text, "X%3d", value); break;
      default: std::snprintf(text, sizeof text, "%6d", value); break;
    }
    drawTextFaded(v.imageRow[i], screenX(v.x[i]), screenY(v.y[i]), text, v.scale[i] / 255, v.alpha[i]);
  }
}

void drawPlayerSlots(bool drawShip) {
  PoolView v(playerPool);
  constexpr int n = 128;  // the ship and every option slot
  auto draw = [&](int i) {
    plat::setBlendMode(plat::kBlendAlpha, v.alpha[i]);
    drawObject(playerPool, i);
  };
  // Options are drawn first and the ship last, so the ship lies on top; passing false for drawShip
  // hides it.
  for (int i = 1; i < n; ++i)
    if (v.state[i] != objectState::free) draw(i);
  if (drawShip && v.state[0] != objectState::free) draw(0);
}
