/*
 * Draws enemies in layer passes and then their score and health gauges. drawEnemyPasses runs one
 * pass per call. The Ground pass draws the ground layer without red flashing and then both raised
 * layers with it. The Air pass draws the air layer, and the Gauges pass draws a gauge for each
 * slot that enemyShowsGauge allows. Every pass offsets positions by the screen shake and ends by
 * restoring full-opacity alpha blending.
 */
#include "enemies/enemy_draw.h"

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "combat/screen_shake.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

const EnemyView& e = enemies;

// Frames 63 and 62 after a hit draw the enemy tinted red.
constexpr int kRedFlashAbove = 61;
// A gauge stays up for about half a second after a hit.
constexpr int kGaugeFlashAbove = 30;

struct ScreenPoint {
  int x, y;
};

ScreenPoint screenOf(int slot, int32_t sx, int32_t sy) {
  // Field x 0 maps to screen x 320 plus viewPanX, and the shake offsets are added after being
  // scaled down to pixels.
  return {e.x[slot] / kPixel + sx / kPixel + viewPanX + 320, e.y[slot] / kPixel + sy / kPixel};
}

// Set-up, active and dying enemies are on screen; free slots and other
// values are not.
bool drawn(int slot) { return e.state[slot] >= objectState::setUp && e.state[slot] <= objectState::dying; }

void drawEnemy(int slot, bool redFlash, int32_t sx, int32_t sy) {
  const int row = e.imageRow[slot];
  const int column = e.frame[slot];
  // A row or frame outside the image table skips the enemy instead of indexing past it.
  if (row < 0 || row >= kImageRows || column < 0 || column >= kImageColumns) return;
  const ScreenPoint p = screenOf(slot, sx, sy);
  plat::setBlendMode(plat::kBlendAlpha, e.alpha[slot]);
  if (redFlash && enemyFlashesRed(slot)) plat::setBrightness(255, 128, 128);
  // A scale of 65536 draws at size 1.0, and the image is flipped only when mirror is 1.
  plat::drawRotated(p.x, p.y, e.scale[slot] / 65536.0, e.drawAngle[slot] * kRadiansPerAngle,
                    enemyPool.image(row, column), true, e.mirror[slot] == 1);
  plat::setBrightness(255, 255, 255);
}

template <typename Pick>
void drawLayerPass(Pick onLayer, bool redFlash, int32_t sx, int32_t sy) {
  // Only slots below slotsInUse are visited; the drawn test then leaves out free slots.
  const int capacity = enemyPool.slotsInUse();
  for (int slot = 0; slot < capacity; ++slot)
    if (drawn(slot) && onLayer(e.drawLayer[slot])) drawEnemy(slot, redFlash, sx, sy);
}

void drawGauge(int slot, int32_t sx, int32_t sy) {
  const ScreenPoint p = screenOf(slot, sx, sy);
  if (saveData.enemyScoreSetting != 0) {
    // Each step divides by 10 before the next multiply; score 20000, rate 12 and multiplier 15
    // give 24000 and then 36000.
    const int value = e.score[slot] * run.difficultyRate / 10 * run.scoreMultiplier / 10;
    drawNumberFaded(value, p.x, p.y - 16, 5, 255, 3);
  }
  if (saveData.enemyGaugeSetting != 0) {
    plat::drawImage(p.x, p.y, hudImages[7][0], true);
    // The bar is up to 64 pixels wide: hp 500 of 1000 gives 32000/1001 = 31. The +1 keeps the
    // divisor at 1 when maxHp is 0.
    const int64_t width = int64_t{e.hp[slot]} * 64 / (int64_t{e.maxHp[slot]} + 1);
    if (width <= 0) return;
    // d is the health as a fraction of 256, e.g. 128 for half health; with maxHp 0 it is treated
    // as full.
    const int d = e.maxHp[slot] > 0 ? static_cast<int>(int64_t{e.hp[slot]} * 256 / e.maxHp[slot]) : 256;
    const GaugeColour c = enemyGaugeColour(d);
    // The strip is cut at the gauge's width and released again right away.
    const int strip = plat::cutImage(sheetImages[sheet::kHud], 0, 192, width > 64 ? 64 : int(width), 4);
    plat::setBrightness(c.r, c.g, c.b);
    plat::drawImage(p.x + 2, p.y + 2, strip, true);
    plat::setBrightness(255, 255, 255);
    // cutImage may return -1, and only a real strip is released.
    if (strip != -1) plat::releaseImage(strip);
  }
}

}  // namespace

bool enemyFlashesRed(int slot) { return e.hitFlash[slot] > kRedFlashAbove; }

bool enemyShowsGauge(int slot) {
  // A gauge shows only for an active, hittable enemy hit within roughly the last 33 frames that
  // still has more than 10 hp.
  return e.state[slot] == objectState::active && e.hitFlash[slot] > kGaugeFlashAbove &&
         e.hitClass[slot] > hitClass::untouchable && e.hp[slot] > 10;
}

GaugeColour enemyGaugeColour(int d) {
  auto channel = [](int64_t v) { return static_cast<int>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  // Red is 1020-4d and green is 2d-128, each clamped: d=64 gives (255,0), d=128 gives (255,128),
  // and d=256 gives (0,255), so the bar turns from red through yellow to green.
  return {channel(1020 - 4 * int64_t{d}), channel(2 * int64_t{d} - 128), 0};
}

void drawEnemyPasses(EnemyPass pass) {
  const int32_t sx = shakeX, sy = shakeY;  // the screen shake moves everything in the playfield
  switch (pass) {
    case EnemyPass::Ground:
      drawLayerPass([](int layer) { return layer == drawLayer::ground; }, false, sx, sy);
      drawLayerPass([](int layer) { return layer == drawLayer::raisedLow || layer == drawLayer::raised; }, true, sx,
                    sy);
      break;
    case EnemyPass::Air: drawLayerPass([](int layer) { return layer == drawLayer::air; }, true, sx, sy); break;
    case EnemyPass::Gauges: {
      const int capacity = enemyPool.slotsInUse();
      for (int slot = 0; slot < capacity; ++slot)
        if (enemyShowsGauge(slot)) drawGauge(slot, sx, sy);
      break;
    }
  }
  // Blending goes back to full opacity, so later drawing does not inherit the last enemy's alpha.
  plat::setBlendMode(plat::kBlendAlpha, 255);
}
