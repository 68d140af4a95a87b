// Pictures for a reviewer of the game's look, in <build>/shots/review/:
// - stageN_sheet.bmp: twelve frames of each stage, four across and three
//   down at half size (the frames are listed in stageN_sheet.txt), from a
//   score-attack replay of rapid fire under no-hit: nine spread from the
//   start to the boss's arrival, three over the boss to its explosion;
// - stageN_boss_cards.bmp: the cards of each of the stage's foes (its name
//   plate over its picture, as the boss message sheet holds them) on the
//   playfield's dark;
// - character_select.bmp: the character select on each of the six pilots,
//   three across and two down at half size;
// - the worst moment of three large explosions, each the frame whose
//   playfield is most washed out (the most pixels brighter than 3/4 white):
//   stage1_midboss_worst.bmp (before the boss comes), stage6_boss_worst.bmp
//   (the last boss's death) and magic_worst.bmp (a magic cast in stage 1).
// Every run plays the stage to its end, so each also checks that the stage
// still finishes with its boss's explosion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/tables/ui_cuts.h"
#include "records/replay/replay_record.h"
#include "records/save_data.h"
#include "tests/datagen/sprites_bmp.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 480, kHeader = 54;
constexpr int kFieldLeft = 120, kFieldRight = 520;
constexpr uint8_t kRapidFire = 64, kMagic = 32;
constexpr size_t kFirstLogFrame = 33;
// No hit from the stage's first frames on (the runs that keep pictures start
// straight into the stage); every frame is played, only the pictures asked
// for are drawn.
const std::string kNoHit = "0 0\n100 0 F2\n103 0\n";
constexpr int kLastFrame = 80000;

struct Picture {
  std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel
};

bool readShot(const fs::path& path, Picture& pic) {
  const std::string b = harness::readFile(path);
  if (b.size() != size_t(kHeader + 3 * kWidth * kHeight)) return false;
  pic.rgb.assign(size_t(3 * kWidth * kHeight), 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      for (int c = 0; c < 3; ++c)  // BMP rows bottom-up, BGR
        pic.rgb[size_t(3 * (y * kWidth + x) + c)] = uint8_t(
            b[size_t(kHeader + 3 * ((kHeight - 1 - y) * kWidth + x) + (2 - c))]);
  return true;
}

void writeBmp(const fs::path& path, int w, int h, const std::vector<uint8_t>& rgb) {
  const int row = (3 * w + 3) / 4 * 4;
  std::vector<uint8_t> out(size_t(kHeader + row * h), 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, uint32_t(out.size()));
  put32(10, kHeader);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  out[26] = 1;
  out[28] = 24;
  put32(34, uint32_t(row * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        out[size_t(kHeader + (h - 1 - y) * row + 3 * x + c)] = rgb[size_t(3 * (y * w + x) + 2 - c)];
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

// Pixels of the playfield brighter than three quarters of white.
int washedOut(const Picture& pic) {
  int n = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = kFieldLeft; x < kFieldRight; ++x) {
      const uint8_t* p = &pic.rgb[size_t(3 * (y * kWidth + x))];
      n += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2] > 191;
    }
  return n;
}

// A score-attack replay of `stage` whose log holds rapid fire, and magic
// for a moment from each log frame in `magicAt`.
void writeReplay(const fs::path& file, int stage, const std::vector<size_t>& magicAt = {}) {
  auto record = std::make_unique<ReplayRecord>(emptyReplay());
  record->gameMode = stage + 2;
  for (size_t f = kFirstLogFrame; f < kReplayLogBytes; ++f) record->inputLog[f] = kRapidFire;
  for (size_t at : magicAt)
    for (size_t f = at; f < at + 4; ++f) record->inputLog[f] = kRapidFire | kMagic;
  record->checksum = replayChecksum(*record);
  const std::vector<uint8_t> bytes = encodeReplay(*record);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct Played {
  harness::RunResult result;
  int stageStart = -1, stageEnd = -1, bossMusic = -1;
};

// A fresh save folder shows its notices before the first run only: a short
// run first, so that every later run starts its stage on the same frame.
void settle(const harness::GameFolder& g) {
  harness::runGame(g, {"--replay", "save\\review.dat", "--frames", "400"}, kNoHit);
}

// Plays the replay to the stage's end, keeping the pictures of `frames` as
// f<FRAME>.bmp in the game folder.
Played play(const harness::GameFolder& g, const std::vector<int>& frames) {
  std::vector<std::string> args = {"--replay", "save\\review.dat", "--debug", "--frames", std::to_string(kLastFrame)};
  for (int f : frames) {
    args.push_back("--shot");
    args.push_back(std::to_string(f) + ":" + (g.root / ("f" + std::to_string(f) + ".bmp")).string());
  }
  Played run;
  run.result = harness::runGame(g, args, kNoHit);
  for (const std::string& line : run.result.trace) {
    if (line.find(" stage ") != std::string::npos && run.stageStart < 0) run.stageStart = harness::frameOf(line);
    if (line.find(" music ogg_boss") != std::string::npos && run.bossMusic < 0) run.bossMusic = harness::frameOf(line);
  }
  EXPECT_EQ(run.result.exitCode, 0) << run.result.stderrText;
  const harness::StageEnd end = harness::onlyStageEnd(run.result);
  EXPECT_EQ(end.state, 99) << "the stage ends with its boss's explosion at " << end.frame << ", lives " << end.lives;
  run.stageEnd = end.frame;
  return run;
}

std::vector<int> every(int from, int to, int step) {
  std::vector<int> out;
  for (int f = from; f <= to; f += step) out.push_back(f);
  return out;
}

// Of the pictures of `frames`, the frame with the most washed-out playfield.
int worstOf(const harness::GameFolder& g, const std::vector<int>& frames) {
  int worst = -1, most = -1;
  for (int f : frames) {
    Picture pic;
    if (!readShot(g.root / ("f" + std::to_string(f) + ".bmp"), pic)) continue;
    const int n = washedOut(pic);
    if (n > most) {
      most = n;
      worst = f;
    }
  }
  return worst;
}

void keep(const harness::GameFolder& g, int frame, const std::string& name) {
  const fs::path from = g.root / ("f" + std::to_string(frame) + ".bmp");
  ASSERT_TRUE(fs::exists(from)) << from;
  fs::copy_file(from, harness::shotFolder("review") / (name + ".bmp"), fs::copy_options::overwrite_existing);
}

// Pictures at half size, `kCols` across and `kRows` down, on a dark ground
// with a two-pixel gap.
template <int kCols, int kRows>
void contactSheet(const harness::GameFolder& g, const std::vector<int>& frames, const std::string& name) {
  constexpr int kGap = 2, kCellW = kWidth / 2, kCellH = kHeight / 2;
  const int w = kCols * kCellW + (kCols + 1) * kGap, h = kRows * kCellH + (kRows + 1) * kGap;
  std::vector<uint8_t> sheet(size_t(3 * w * h), 24);
  std::ofstream list(harness::shotFolder("review") / (name + ".txt"));
  for (size_t i = 0; i < frames.size() && i < size_t(kCols * kRows); ++i) {
    Picture pic;
    ASSERT_TRUE(readShot(g.root / ("f" + std::to_string(frames[i]) + ".bmp"), pic)) << frames[i];
    list << "frame " << frames[i] << "\n";
    const int x0 = kGap + int(i % kCols) * (kCellW + kGap), y0 = kGap + int(i / kCols) * (kCellH + kGap);
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x)
        for (int c = 0; c < 3; ++c) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) sum += pic.rgb[size_t(3 * ((2 * y + dy) * kWidth + 2 * x + dx) + c)];
          sheet[size_t(3 * ((y0 + y) * w + x0 + x) + c)] = uint8_t(sum / 4);
        }
  }
  writeBmp(harness::shotFolder("review") / (name + ".bmp"), w, h, sheet);
}

void removeShots(const harness::GameFolder& g) {
  for (const auto& entry : fs::directory_iterator(g.root))
    if (entry.path().extension() == ".bmp") fs::remove(entry.path());
}

class ReviewStage : public ::testing::TestWithParam<int> {};

// Each stage: a first run finds its start, its boss and its end; a second
// keeps twelve frames spread from the start to the end.
TEST_P(ReviewStage, TwelveFramesOverTheStageAndTheBossCards) {
  const int stage = GetParam();
  harness::GameFolder g("review_stage" + std::to_string(stage));
  harness::switchStoryOff(g);
  writeReplay(g.save() / "review.dat", stage);
  settle(g);
  const Played first = play(g, {});
  ASSERT_GE(first.stageStart, 0);
  ASSERT_GT(first.bossMusic, first.stageStart);
  // Nine frames from after the stage banner to the boss's arrival, so that
  // every section of the ground shows even where the boss takes most of the
  // stage's time, then three over the boss up to the last frame of its
  // explosion.
  const int from = first.stageStart + 90, boss = first.bossMusic, to = first.stageEnd - 2;
  std::vector<int> frames;
  for (int i = 0; i < 9; ++i) frames.push_back(from + (boss - from) * i / 8);
  for (int i = 1; i <= 3; ++i) frames.push_back(boss + (to - boss) * i / 3);
  const Played second = play(g, frames);
  EXPECT_EQ(second.stageEnd, first.stageEnd) << "the replay plays the same both times";
  const std::string prefix = "stage" + std::to_string(stage);
  contactSheet<4, 3>(g, frames, prefix + "_sheet");
  removeShots(g);
}

INSTANTIATE_TEST_SUITE_P(Shots, ReviewStage, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "stage" + std::to_string(info.param); });

// The boss message sheet of each stage laid over the playfield's dark: each
// foe's name plate (kind 1) over its picture (kind 2), as the game shows them.
TEST(ReviewCards, EachStagesBossCardsOverTheDark) {
  for (int stage = 1; stage <= 6; ++stage) {
    const uicuts::Sheet* sheet = uicuts::stageMessageSheet(stage);
    ASSERT_NE(sheet, nullptr);
    datagen_test::Image img;
    ASSERT_TRUE(datagen_test::readBmp32(datagen_test::hostPath(VELKARO_GAME_DIR, sheet->path), img)) << sheet->path;
    std::vector<uint8_t> rgb(size_t(3 * img.w * img.h));
    const uint8_t dark[3] = {18, 16, 34};
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const uint32_t p = img.px[size_t(y) * img.w + x];
        const int a = int(p >> 24);
        for (int c = 0; c < 3; ++c) {
          const int v = int(p >> (16 - 8 * c) & 0xFF);
          rgb[size_t(3 * (y * img.w + x) + c)] = uint8_t((v * a + dark[c] * (255 - a)) / 255);
        }
      }
    writeBmp(harness::shotFolder("review") / ("stage" + std::to_string(stage) + "_boss_cards.bmp"), img.w, img.h, rgb);
  }
}

// The character select on each pilot in turn: every character unlocked, the
// cursor moved right once a second, a picture just before each move.
TEST(ReviewSelect, TheCharacterSelectOnEachOfTheSixPilots) {
  harness::GameFolder g("review_select");
  SaveData data = defaultSaveData();
  data.storyEnabled = 0;
  for (int flag = 0; flag < 4; ++flag) data.unlockFlags[flag] = 1;
  harness::writeSaveData(g, data);
  harness::Script input;
  input.press(600, 16).press(700, 16);  // the title's first item, then Normal
  std::vector<int> frames;
  for (int k = 0; k < 6; ++k) {
    frames.push_back(850 + 60 * k);
    input.press(855 + 60 * k, 4);  // right: the next pilot
  }
  std::vector<std::string> args = {"--frames", "1300"};
  for (int f : frames) {
    args.push_back("--shot");
    args.push_back(std::to_string(f) + ":" + (g.root / ("f" + std::to_string(f) + ".bmp")).string());
  }
  const auto r = harness::runGame(g, args, input.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_EQ(harness::traceOf(r, "select_chara").size(), 1u);
  contactSheet<3, 2>(g, frames, "character_select");
  removeShots(g);
}

// The worst frames of three large explosions. A coarse pass over the part of
// the run where the explosion lies finds its moment; a fine pass around it
// keeps the most washed-out frame.
struct Blast {
  const char* name;
  int stage;
  std::vector<size_t> magicAt;  // log frames where the replay casts a magic
  enum Where { BeforeBoss, StageEnd, AfterMagic } where;
};

class ReviewBlast : public ::testing::TestWithParam<Blast> {};

TEST_P(ReviewBlast, TheMostWashedOutFrameOfTheExplosionIsKept) {
  const Blast& b = GetParam();
  harness::GameFolder g(std::string("review_") + b.name);
  harness::switchStoryOff(g);
  writeReplay(g.save() / "review.dat", b.stage, b.magicAt);
  settle(g);
  const Played first = play(g, {});
  ASSERT_GT(first.bossMusic, first.stageStart);
  int from = 0, to = 0;
  switch (b.where) {
    case Blast::BeforeBoss:
      from = first.stageStart + 90;
      to = first.bossMusic;
      break;
    case Blast::StageEnd:
      from = first.stageEnd - 420;
      to = first.stageEnd - 2;
      break;
    case Blast::AfterMagic:  // the run frame counts from 32 when the stage's play begins
      from = first.stageStart + int(b.magicAt[0]) - 32;
      to = from + 320;
      break;
  }
  const std::vector<int> coarse = every(from, to, 24);
  play(g, coarse);
  const int found = worstOf(g, coarse);
  ASSERT_GE(found, 0);
  removeShots(g);
  const std::vector<int> fine = every(std::max(from, found - 24), std::min(to, found + 24), 2);
  play(g, fine);
  keep(g, worstOf(g, fine), b.name);
  removeShots(g);
}

INSTANTIATE_TEST_SUITE_P(Shots, ReviewBlast,
                         ::testing::Values(Blast{"stage1_midboss_worst", 1, {}, Blast::BeforeBoss},
                                           Blast{"stage6_boss_worst", 6, {}, Blast::StageEnd},
                                           Blast{"magic_worst", 1, {1800}, Blast::AfterMagic}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
