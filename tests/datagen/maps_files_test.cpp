// The generated stage map files: the layout the stage set-up reads, tiles
// that have images, a schedule of enemies that exist and can be seen on
// their stage, ending with the stage's boss.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/tables/cuts.h"
#include "enemies/enemy_schedule.h"
#include "records/replay/replay_record.h"
#include "tests/support/harness.h"
#include "world/stage_map.h"

namespace fs = std::filesystem;

namespace {

constexpr int kHeader = 19;
constexpr int kLayerBytes = kMapColumns * kMapRows;

std::vector<std::uint8_t> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

struct StageCase {
  int stage;
  const char* file;
  int bossScheduleType;  // -1: none
  int wallLayer;         // the camera layer + 1
  bool layer0Loops;      // layer 0 jumps back 56 rows once past its top
};

constexpr StageCase kStages[] = {
    {1, "map_01.fmf", 112, 2, true},   {2, "map_02.fmf", 113, 2, true},  {3, "map_03.fmf", 114, 2, false},
    {4, "map_04.fmf", 115, 2, false},  {5, "map_05.fmf", 116, 2, false}, {6, "map_06.fmf", 117, 1, false},
    {11, "map_ex01.fmf", -1, 2, true},
};

// Behaviour types that have a behaviour (the catalogue).
bool hasBehaviour(int t) {
  constexpr int ranges[][2] = {{0, 3},     {8, 13},    {18, 18},   {24, 66},   {88, 105},  {110, 120},
                               {122, 124}, {129, 134}, {200, 212}, {232, 244}, {250, 257}, {259, 263},
                               {270, 286}, {290, 292}, {300, 305}, {480, 487}};
  for (const auto& r : ranges)
    if (t >= r[0] && t <= r[1]) return t < 14 || t > 16;  // 14..16 are never set up
  return false;
}

// Enemy image rows a stage has: the shared sheet's and its own sheets'.
std::set<int> enemyRowsOf(int stage) {
  std::set<int> rows;
  auto add = [&](const cuts::Sheet& sheet) {
    for (const cuts::Run& run : sheet.runs)
      if (run.table == cuts::Table::Enemy) rows.insert(run.row);
  };
  for (const cuts::Sheet& s : cuts::sharedSheets()) add(s);
  if (const cuts::StageSheets* own = cuts::stageSheetsFor(stage)) {
    add(own->enemies);
    add(own->boss);
  }
  return rows;
}

class MapFile : public ::testing::TestWithParam<StageCase> {
 protected:
  void SetUp() override {
    bytes = readAll(fs::path(VELKARO_GAME_DIR) / "data" / GetParam().file);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kHeader + 5 * kLayerBytes)) << GetParam().file;
    for (int layer = 0; layer < kMapLayers; ++layer)
      for (int row = 0; row < kMapRows; ++row)
        for (int col = 0; col < kMapColumns; ++col)
          map.cell[col][row][layer] = layer < 5 ? at(layer, row, col) : kMapEmpty;
  }
  std::uint8_t at(int layer, int row, int col) const {
    return bytes[kHeader + layer * kLayerBytes + row * kMapColumns + col];
  }
  std::vector<std::uint8_t> bytes;
  StageMap map{};
};

TEST_P(MapFile, HeaderDescribesTheLayersThatFollow) {
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FMF_");
  EXPECT_EQ(u32(bytes, 4), bytes.size() - kHeader);
  EXPECT_EQ(u32(bytes, 8), static_cast<std::uint32_t>(kMapColumns));
  EXPECT_EQ(u32(bytes, 12), static_cast<std::uint32_t>(kMapRows));
  EXPECT_EQ(u32(bytes, 4), u32(bytes, 8) * u32(bytes, 12) * bytes[18]);
  EXPECT_EQ(bytes[16], 64);
  EXPECT_EQ(bytes[17], 64);
}

TEST_P(MapFile, TilesHaveImagesAndTheLoopingLayerIsSeamless) {
  for (int layer = 0; layer < 3; ++layer)
    for (int row = 0; row < kMapRows; ++row)
      for (int col = 0; col < kMapColumns; ++col) {
        const int t = at(layer, row, col);
        EXPECT_TRUE(t == kMapEmpty || (t & 15) < 8) << "layer " << layer << " row " << row << " col " << col;
      }
  // Layer 0 is drawn full so the ground never shows through to black.
  for (int row = 0; row < kMapRows; ++row)
    for (int col = 1; col <= 11; ++col) EXPECT_NE(at(0, row, col), kMapEmpty) << row << "," << col;
  if (GetParam().layer0Loops) {
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < kMapColumns; ++col)
        EXPECT_EQ(at(0, row, col), at(0, row + 56, col)) << "row " << row << " col " << col;
  }
}

TEST_P(MapFile, ScheduleHoldsVisibleEnemiesAndEndsWithTheBoss) {
  const StageCase& c = GetParam();
  buildEnemySchedule(map, 13);
  const int count = enemySchedule.scheduleCount;
  ASSERT_GT(count, 20) << "a stage needs a few minutes of enemies";
  int enemyCells = 0;
  for (int row = 0; row < kMapRows; ++row)
    for (int col = 0; col < kMapColumns; ++col) enemyCells += at(3, row, col) != kMapEmpty;
  EXPECT_EQ(enemyCells, count) << "the schedule holds at most 256 entries";
  const std::set<int> rows = enemyRowsOf(c.stage);
  std::set<int> bosses{112, 113, 114, 115, 116, 117};
  for (int i = 0; i < count; ++i) {
    const ScheduleEntry& e = enemySchedule.entries[i];
    SCOPED_TRACE("schedule type " + std::to_string(e.type) + " at row " + std::to_string(e.trigger >> 16));
    const int behaviour = spawnRuleFor(e.type).behaviourType;
    // Unlisted schedule types silently turn into type 0.
    EXPECT_TRUE(e.type == 0 || behaviour != 0);
    EXPECT_TRUE(hasBehaviour(behaviour));
    EXPECT_TRUE(rows.count(behaviour)) << "no image row for behaviour " << behaviour << " on this stage";
    if (bosses.count(e.type)) {
      EXPECT_EQ(i, count - 1) << "the boss ends the stage";
    }
  }
  if (c.bossScheduleType >= 0) {
    EXPECT_EQ(enemySchedule.entries[count - 1].type, c.bossScheduleType);
  }
}

// Ground enemies stand in the open: a wall over one would shield it from
// every shot and swallow its own bullets.
TEST_P(MapFile, GroundEnemiesStandOutsideWalls) {
  const std::set<int> ground{128, 129, 130, 131, 144, 161, 162, 163, 176, 177, 178};
  for (int row = 0; row < kMapRows; ++row)
    for (int col = 0; col < kMapColumns; ++col)
      if (ground.count(at(3, row, col))) {
        EXPECT_EQ(at(GetParam().wallLayer, row, col), kMapEmpty) << "row " << row << " col " << col;
      }
}

INSTANTIATE_TEST_SUITE_P(Stages, MapFile, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return "stage" + std::to_string(info.param.stage); });

// One screen of each stage's ground as the game draws it, from a score-attack
// replay of the stage in which the ship only waits, for a reviewer in
// <build>/shots/ground/. The playfield (x 120..519) is ground everywhere: no
// pure black shows through between tiles.
TEST(StageGround, OneScreenOfEachStageIsGroundFromEdgeToEdge) {
  constexpr int kShotFrame = 700;  // the stage begins at 360, after the notices of a fresh save folder
  const fs::path shots = harness::shotFolder("ground");
  for (int stage = 1; stage <= 6; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    harness::GameFolder g("ground_" + std::to_string(stage));
    ReplayRecord record = emptyReplay();
    record.gameMode = stage + 2;  // score attack of the stage
    record.checksum = replayChecksum(record);
    const std::vector<std::uint8_t> bytes = encodeReplay(record);
    std::ofstream(g.save() / "wait.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const fs::path shot = shots / ("stage" + std::to_string(stage) + "_ground.bmp");
    fs::remove(shot);
    const auto r = harness::runGame(g, {"--replay", "save\\wait.dat", "--frames", std::to_string(kShotFrame + 1),
                                        "--shot", std::to_string(kShotFrame) + ":" + shot.string()});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    const std::vector<std::uint8_t> picture = readAll(shot);
    constexpr size_t kHeader = 54, kWidth = 640, kHeight = 480;
    ASSERT_EQ(picture.size(), kHeader + 3 * kWidth * kHeight);
    int black = 0;
    for (size_t y = 0; y < kHeight; ++y)
      for (size_t x = 120; x < 520; ++x) {
        const std::uint8_t* px = &picture[kHeader + 3 * (y * kWidth + x)];
        black += px[0] == 0 && px[1] == 0 && px[2] == 0;
      }
    EXPECT_LT(black, 400 * 480 / 100) << "pure black pixels in the playfield";
  }
}

TEST(MapAndTextGeneration, OutputIsTheSameEveryRun) {
  const fs::path datagen = fs::path(VELKARO_GAME_DIR).parent_path() / "datagen";
  ASSERT_TRUE(fs::exists(datagen)) << datagen;
  const fs::path base = fs::temp_directory_path() / ("texts_maps_determinism_" + std::to_string(::getpid()));
  fs::remove_all(base);
  for (const char* run : {"a", "b"})
    for (const char* part : {"texts", "maps"}) {
      const std::string cmd = "'" + datagen.string() + "' '" + (base / run).string() + "' --only " + part;
      ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(base / "a")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path other = base / "b" / entry.path().lexically_relative(base / "a");
    EXPECT_TRUE(readAll(entry.path()) == readAll(other)) << other;
  }
  EXPECT_GT(files, 0u);
  fs::remove_all(base);
}

}  // namespace
