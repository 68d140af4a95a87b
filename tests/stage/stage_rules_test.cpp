// The rules of a stage's map and camera: map files, the scroll layers of each
// stage, the wall test at the map's edges and the HUD's number layouts.
#include <gtest/gtest.h>

#include <vector>

#include "app/scene_flow.h"
#include "combat/hud.h"
#include "enemies/enemy_schedule.h"
#include "stages/stages.h"
#include "world/map_file.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/scroll_layers.h"
#include "world/stage_map.h"
#include "world/wall_test.h"

namespace {

void setUpLayers(int stage, std::vector<int> baseSpeeds, int y) {
  stageId = stage;
  stageState = kStageRunning;
  scrollRule = stageInfoFor(stage)->scrollRule;
  clearPool(scrollPool);
  for (int i = 0; i < kScrollLayers; ++i) {
    scrollLayers.baseSpeed[i] = baseSpeeds[i];
    scrollLayers.y[i] = y;
  }
}

TEST(ScrollLayers, SpeedEasesTowardTheTargetBySixteen) {
  setUpLayers(1, {512, 512, 512}, -0x380000);
  updateScrollLayers();
  EXPECT_EQ(scrollLayers.speed[1], 16);
  EXPECT_EQ(scrollLayers.y[1], -0x380000 + 16);
  for (int f = 0; f < 40; ++f) updateScrollLayers();
  EXPECT_EQ(scrollLayers.speed[1], 512);  // reached, no overshoot
  stageState = kStageHeld;                // the camera stops for a boss
  updateScrollLayers();
  EXPECT_EQ(scrollLayers.speed[1], 496);
}

TEST(ScrollLayers, LayerPassingTheWrapPointJumpsBackInTheSameFrame) {
  setUpLayers(4, {512, 512, 512}, 0xA0000 - 10);
  scrollLayers.speed[2] = 512;
  scrollLayers.targetSpeed[2] = 512;
  updateScrollLayers();
  EXPECT_EQ(scrollLayers.y[2], 0xA0000 - 10 + 512 - 0x4A0000);
}

TEST(ScrollLayers, StageTwoBossSwingsBackwardFirstBetweenTwentyAndFortyCells) {
  setUpLayers(2, {384, 384, 384}, -30 * 0x10000);
  for (int i = 0; i < kScrollLayers; ++i) scrollLayers.speed[i] = 384;
  stageState = kStageBossMoving;
  updateScrollLayers();
  EXPECT_EQ(scrollLayers.shuttleState[1], 3);
  EXPECT_EQ(scrollLayers.targetSpeed[1], -384);
  int minCell = 0, maxCell = -100;
  bool turnedForward = false;
  for (int f = 0; f < 20000; ++f) {
    updateScrollLayers();
    const int cell = scrollLayers.y[1] / 0x10000;
    minCell = std::min(minCell, cell);
    maxCell = std::max(maxCell, cell);
    turnedForward = turnedForward || scrollLayers.shuttleState[1] == 2;
  }
  EXPECT_TRUE(turnedForward);
  // The swing turns at -40 and -20 cells; easing carries it a little past.
  EXPECT_GE(minCell, -45);
  EXPECT_LE(maxCell, -15);
  EXPECT_LT(minCell, -40);
  EXPECT_GT(maxCell, -20);
}

TEST(ScrollLayers, StageThreeLowerLayersStopForGood) {
  setUpLayers(3, {256, 512, 384}, -0x200000 - 100);
  scrollLayers.speed[0] = 256;
  updateScrollLayers();  // passes -0x200000 this frame, stops from the next
  updateScrollLayers();
  EXPECT_EQ(scrollLayers.baseSpeed[0], 0);
  EXPECT_EQ(scrollLayers.targetSpeed[0], 0);
  stageState = kStageHeld;
  updateScrollLayers();
  stageState = kStageRunning;  // back to scrolling: layer 0 stays stopped
  for (int f = 0; f < 100; ++f) updateScrollLayers();
  EXPECT_EQ(scrollLayers.speed[0], 0);
  EXPECT_GT(scrollLayers.speed[2], 0);
}

TEST(MapFile, ShortFileReadsEmptyPastItsEndAndLayersFiveToSevenAreEmpty) {
  std::vector<uint8_t> file(kMapHeaderBytes + 20, 7);
  file[kMapHeaderBytes] = 1;       // layer 0, row 0, column 0
  file[kMapHeaderBytes + 17] = 2;  // layer 0, row 1, column 1
  StageMap map;
  decodeStageMap(file, map);
  EXPECT_EQ(map.cell[0][0][0], 1);
  EXPECT_EQ(map.cell[1][1][0], 2);
  EXPECT_EQ(map.cell[3][1][0], 7);
  EXPECT_EQ(map.cell[4][1][0], kMapEmpty);  // past the end
  EXPECT_EQ(map.cell[0][0][4], kMapEmpty);
  EXPECT_EQ(map.cell[0][0][5], kMapEmpty);
  decodeStageMap({}, map);
  EXPECT_EQ(map.cell[15][63][3], kMapEmpty);
}

TEST(MapFile, LayersAreRowMajorAfterTheHeader) {
  std::vector<uint8_t> file(kMapHeaderBytes + 5 * 1024, kMapEmpty);
  auto at = [&](int layer, int row, int column) -> uint8_t& {
    return file[kMapHeaderBytes + layer * 1024 + row * 16 + column];
  };
  at(3, 63, 0) = 11;
  at(4, 63, 0) = 200;
  at(2, 5, 15) = 33;
  StageMap map;
  decodeStageMap(file, map);
  EXPECT_EQ(map.cell[0][63][3], 11);
  EXPECT_EQ(map.cell[0][63][4], 200);
  EXPECT_EQ(map.cell[15][5][2], 33);
}

TEST(EnemySchedule, HandMadeMapGivesEntriesFromTheBottomRowLeftToRight) {
  StageMap map;
  decodeStageMap({}, map);
  map.cell[15][60][3] = 3;
  map.cell[0][60][3] = 1;
  map.cell[6][60][3] = 2;
  map.cell[6][60][4] = 77;
  map.cell[4][10][3] = 4;
  buildEnemySchedule(map, 13);
  ASSERT_EQ(enemySchedule.scheduleCount, 4);
  const ScheduleEntry* e = enemySchedule.entries;
  EXPECT_EQ(e[0].type, 1);
  EXPECT_EQ(e[1].type, 2);
  EXPECT_EQ(e[2].type, 3);
  EXPECT_EQ(e[3].type, 4);
  EXPECT_EQ(e[0].x, -384 * 1024);  // column 0
  EXPECT_EQ(e[1].x, 0);            // column 6: the centre
  EXPECT_EQ(e[2].x, 576 * 1024);   // column 15
  EXPECT_EQ(e[1].param, 77);
  EXPECT_EQ(e[0].trigger, 60 * 0x10000 + 0);
  EXPECT_EQ(e[2].trigger, 60 * 0x10000 + 15);
}

TEST(WallTest, EdgesOfTheMapAreNeverReadOutside) {
  decodeStageMap({}, stageMap);
  cameraLayer = 1;
  mapViewColumns = 13;
  clearPool(scrollPool);
  scrollLayers.y[2] = 0;
  // Column c is centred at x = (c - 6) * 0x10000; row r at y = r * 0x10000.
  stageMap.cell[0][0][2] = 5;
  stageMap.cell[15][63][2] = 5;
  struct Case {
    int x, y;
    bool wall;
  } cases[] = {
      {-6 * 0x10000, 0, true},              // column 0, row 0
      {9 * 0x10000, 63 * 0x10000, true},    // column 15, row 63
      {-6 * 0x10000 - 0x7FFF, 0, true},     // still column 0 (truncation)
      {-8 * 0x10000, 0, false},             // left of the map
      {10 * 0x10000, 63 * 0x10000, false},  // right of the map
      {9 * 0x10000, 64 * 0x10000, false},   // below the map
      {-6 * 0x10000, -2 * 0x10000, false},  // above the map
      {-5 * 0x10000, 0, false},             // an empty cell
      {INT32_MAX / 2, INT32_MAX / 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWall(c.x, c.y), c.wall) << c.x << "," << c.y;
}

TEST(Hud, LifeIconsAndGaugeWidths) {
  EXPECT_EQ(lifeIcons(12).large, 1);
  EXPECT_EQ(lifeIcons(12).small, 2);
  EXPECT_EQ(lifeIcons(10).large, 1);
  EXPECT_EQ(lifeIcons(10).small, 0);
  EXPECT_EQ(lifeIcons(3).large, 0);
  EXPECT_EQ(magicGaugeWidth(1279), 109);
  EXPECT_EQ(magicGaugeWidth(0), 0);
  EXPECT_EQ(grazeGaugeWidth(255), 110);
  EXPECT_EQ(grazeGaugeWidth(256), 110);
}

}  // namespace
