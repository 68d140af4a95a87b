/*
 * Draws the map's three tile layers around the ship, with ground enemies over layers 0 and 1, then
 * layer 2, then air enemies and gauges. drawPlayfield refreshes viewPanX and cameraOffsetX through
 * updateView first, because drawTileLayer reads both, along with the shake offsets.
 */
#include "app/playfield_draw.h"
#include "world/game_state.h"

#include <cstdlib>

#include "combat/player_view.h"
#include "combat/screen_shake.h"
#include "enemies/enemy_draw.h"
#include "platform/platform.h"
#include "stages/stages.h"
#include "world/angles.h"
#include "world/playfield.h"
#include "world/scroll_layers.h"
#include "world/stage_map.h"

int tileImages[kTileImages];

namespace {

constexpr int kAnimatedTile = 96;
constexpr int kVisibleCells = 9;

void drawTileLayer(int k, bool animate) {
  const int X = scrollLayers.x[k];
  const int Y = scrollLayers.y[k];
  // A map cell is 64 pixels, or 0x10000 position units at 1024 units per pixel: an X of 0x20000
  // shifts the window two columns and its tiles 128 pixels.
  const int c0 = (mapViewColumns - kVisibleCells) / 2 - (X + cameraOffsetX) / 0x10000;
  const int r0 = -(Y / 0x10000);
  for (int r = r0; r < r0 + kVisibleCells; ++r) {
    if (r < 0 || r >= kMapRows) continue;
    for (int c = c0; c < c0 + kVisibleCells; ++c) {
      if (c < 0 || c >= kMapColumns) continue;
      int t = stageMap.cell[c][r][k];
      if (t == kMapEmpty) continue;
      // Stage 1's water shimmers through four frames.
      if (animate && t == kAnimatedTile) t = kAnimatedTile + (runFrame / 8) % 4;
      const int sx = (c - mapViewColumns / 2 + 5) * 64 + X / 1024 + viewPanX + shakeX / 1024;
      const int sy = 64 * r + Y / 1024 + shakeY / 1024;
      plat::drawRotated(sx, sy, 1.0, 0.0, tileImages[t], true);
    }
  }
}

}  // namespace

void updateView(int32_t playerX) {
  // A zero span leaves the pan at 0 rather than dividing by it; the camera offset is bounded by
  // limit on either side.
  const int span = std::abs(fieldMinX - 128) + std::abs(fieldMaxX + 128);
  viewPanX = span != 0 ? -(playerX / 1024) * fieldWidth / span : 0;
  const int limit = (fieldMaxX - fieldWidth / 2) * 1024;
  cameraOffsetX = clamp(-playerX, limit, -limit);
}

void drawPlayfield() {
  updateView(player.x[0]);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  const StageInfo* stage = stageInfoFor(stageId);
  const bool water = stage != nullptr && stage->animatedWater;
  drawTileLayer(0, water);
  drawTileLayer(1, water);
  drawEnemyPasses(EnemyPass::Ground);
  drawTileLayer(2, false);
  drawEnemyPasses(EnemyPass::Air);
  drawEnemyPasses(EnemyPass::Gauges);
}
