// The replay screens in the process: the slot lines, choosing a slot to load
// (only a replay whose check value holds and whose mode exists is taken into
// the run state), saving the run just ended, and the set-up of a loaded run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_flow.h"
#include "app/startup.h"
#include "frontend/menu_replay.h"
#include "frontend/menu_replay_load.h"
#include "frontend/menu_replay_save.h"
#include "records/key_config.h"
#include "records/player_name.h"
#include "records/replay/input_log.h"
#include "records/replay/replay_file.h"
#include "records/replay/replay_run.h"
#include "tests/platform/temp_game_folder.h"
#include "world/game_state.h"

namespace {

constexpr int kDown = 1, kUp = 8, kOk = 16, kCancel = 32;

TEST(ReplaySlotLines, ShowScoreCharacterDateAndModeAndQuestionMarksForUnknownValues) {
  struct Case {
    ReplaySummary summary;
    ReplaySlotLines lines;
  } cases[] = {
      {{"A", 1234567, 1, 4, 2024, 3, 9}, {"SCORE    1234567 ", "TUKUYU  ", "DATE 2024/03/09", "STAGE2"}},
      // An empty slot has no score, character, date or mode to show.
      {{"****", 0, 0, 0, 0, 0, 0, true}, {"EMPTY", "", "", ""}},
      // A saved run of score 0 with the first character on Easy is not empty.
      {{"****", 0, 0, 0, 2024, 1, 2}, {"SCORE          0 ", "NOKUNDHI", "DATE 2024/01/02", "EASY  "}},
      {{"B", 5, 5, 2, 1999, 12, 31}, {"SCORE          5 ", "MAHINA  ", "DATE 1999/12/31", "HARD  "}},
      {{"C", 7, 3, 8, 2025, 1, 1}, {"SCORE          7 ", "MALIDH I", "DATE 2025/01/01", "STAGE6"}},
      // Character 6 flies the first character's ship.
      {{"D", 8, 6, 1, 2025, 1, 1}, {"SCORE          8 ", "NOKUNDHI", "DATE 2025/01/01", "NORMAL"}},
      // What a crafted file may hold.
      {{"E", -2147483647 - 1, 7, 9, -1, 99, 100}, {"SCORE -2147483648 ", "????????", "DATE -001/99/100", "??????"}},
      {{"F", 1, -1, -1, 2025, 1, 1}, {"SCORE          1 ", "????????", "DATE 2025/01/01", "??????"}},
  };
  for (const Case& c : cases) {
    const ReplaySlotLines got = replaySlotLines(c.summary);
    EXPECT_EQ(got.score, c.lines.score) << c.summary.playerName;
    EXPECT_EQ(got.characterName, c.lines.characterName) << c.summary.playerName;
    EXPECT_EQ(got.date, c.lines.date) << c.summary.playerName;
    EXPECT_EQ(got.modeName, c.lines.modeName) << c.summary.playerName;
  }
}

// A run as the save screen would keep it.
std::unique_ptr<ReplayRecord> sampleRun(int32_t mode) {
  auto r = std::make_unique<ReplayRecord>(emptyReplay());
  setReplayPlayerName(*r, "ARISA");
  r->score = 987654;
  r->character = 1;
  r->gameMode = mode;
  r->takeoverCount = 2;
  for (int i = 0; i < kReplayEquipment; ++i) r->equipment[i] = i;
  for (size_t f = kRunFrameStart + 1; f < 5000; ++f) r->inputLog[f] = static_cast<uint8_t>(f % 97);
  r->checksum = replayChecksum(*r);
  return r;
}

class ReplayMenus : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    setDefaultKeyConfig(keyConfig);
    std::memcpy(stageOrderTable, kStageOrder, sizeof stageOrderTable);
  }
  void writeSlot(int slot, const ReplayRecord& r) const {
    const auto bytes = encodeReplay(r);
    folder.write("save/replay_0" + std::to_string(slot) + ".dat", std::string(bytes.begin(), bytes.end()));
  }
  // Marks the run state, so that a load that takes nothing over shows.
  static void markRunState() {
    resetForTitle();
    run.score = 77;
    character = 4;
    difficulty = 2;
    std::fill(std::begin(inputLog), std::end(inputLog), 0x5A);
  }
  // Opens the load list, moves down `rows` and decides.
  static int load(int rows) {
    menu_replay_load scene;
    scene.set_up();
    scene.update(0);
    for (int k = 0; k < rows; ++k) {
      scene.update(kDown);
      scene.update(0);
    }
    scene.update(kOk);
    EXPECT_EQ(scene.done, 1);
    return scene.result;
  }
};

TEST_F(ReplayMenus, LoadingTakesAGoodReplayIntoTheRunState) {
  const auto good = sampleRun(5);
  writeSlot(2, *good);
  markRunState();
  EXPECT_EQ(load(2), 2);
  EXPECT_EQ(run.score, 0);
  EXPECT_EQ(character, 1);
  EXPECT_EQ(difficulty, 5);  // as saved; the run's set-up makes it score attack of stage 3
  EXPECT_EQ(run.takeoverCount, 2);
  for (int i = 0; i < kReplayEquipment; ++i) EXPECT_EQ(run.equipment[i], i);
  EXPECT_TRUE(std::equal(good->inputLog.begin(), good->inputLog.end(), inputLog));

  setUpReplayRun();
  EXPECT_EQ(stageOrderRow, 3);
  EXPECT_EQ(difficulty, 1);  // at Normal
  EXPECT_EQ(stageId, 3);
  EXPECT_EQ(stageCount, 1);
  EXPECT_EQ(replayPlayback, 1);
}

TEST_F(ReplayMenus, LoadingRefusesEditedAndCraftedReplaysAndBackLoadsNothing) {
  auto edited = sampleRun(1);
  edited->score += 1;  // the check value no longer holds
  writeSlot(3, *edited);
  auto crafted = sampleRun(1);
  crafted->gameMode = 12;  // no such mode, though the check value holds
  crafted->checksum = replayChecksum(*crafted);
  writeSlot(4, *crafted);
  struct Case {
    const char* what;
    int rows;
  } cases[] = {{"edited score", 3}, {"unknown mode", 4}, {"back", 0}};
  for (const Case& c : cases) {
    markRunState();
    EXPECT_EQ(load(c.rows), 0) << c.what;
    EXPECT_EQ(run.score, 77) << c.what;
    EXPECT_EQ(character, 4) << c.what;
    EXPECT_EQ(inputLog[100], 0x5A) << c.what;
  }
  // Cancel leaves too; the cursor wraps from the first row to the last.
  menu_replay_load scene;
  scene.set_up();
  scene.update(0);
  scene.update(kUp);
  EXPECT_EQ(scene.cursor, 8);
  scene.update(0);
  scene.update(kCancel);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, 0);
}

TEST_F(ReplayMenus, ChoosingAnEmptySlotStartsNothingAndTheListStays) {
  writeSlot(2, *sampleRun(1));
  markRunState();
  menu_replay_load scene;
  scene.set_up();  // creates the other slots empty
  EXPECT_FALSE(scene.slots.slots[1].empty);
  EXPECT_TRUE(scene.slots.slots[6].empty);
  scene.update(0);
  for (int k = 0; k < 7; ++k) {
    scene.update(kDown);
    scene.update(0);
  }
  scene.update(kOk);
  EXPECT_EQ(scene.done, 0);
  EXPECT_EQ(run.score, 77);
  EXPECT_EQ(character, 4);
  EXPECT_EQ(inputLog[100], 0x5A);
  // The list still answers: up to slot 2, whose run loads.
  for (int k = 0; k < 5; ++k) {
    scene.update(0);
    scene.update(kUp);
  }
  scene.update(0);
  scene.update(kOk);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, 2);
  EXPECT_EQ(character, 1);
}

TEST_F(ReplayMenus, SavingWritesTheRunJustEndedToTheChosenSlot) {
  resetForTitle();
  setPlayerName("ZUNOKO12");
  run.score = 4242;
  character = 6;
  difficulty = 4;  // the mode to record: score attack of stage 2
  run.takeoverCount = 1;
  run.equipment.fill(3);
  clearInputLog();
  for (int f = kRunFrameStart + 1; f < 3000; ++f) inputLog[f] = static_cast<uint8_t>(f % 200);
  writeSlot(5, *sampleRun(1));  // overwritten without asking

  menu_replay_save scene;
  scene.set_up();
  scene.update(0);
  for (int k = 0; k < 5; ++k) {
    scene.update(kDown);
    scene.update(0);
  }
  scene.update(kOk);
  EXPECT_EQ(scene.done, 1);
  EXPECT_EQ(scene.result, 1);
  EXPECT_EQ(scene.closing_notice.frames, 0);

  auto saved = std::make_unique<ReplayRecord>();
  ASSERT_EQ(readReplay(5, *saved).status, ReplayStatus::ok);  // its check value holds
  EXPECT_EQ(replayPlayerName(*saved), "ZUNOKO1");             // seven characters fit
  EXPECT_EQ(saved->score, 4242);
  EXPECT_EQ(saved->character, 6);
  EXPECT_EQ(saved->gameMode, 4);
  EXPECT_EQ(saved->takeoverCount, 1);
  EXPECT_EQ(saved->equipment[9], 3);
  EXPECT_EQ(saved->year, plat::localDateTime().year);
  EXPECT_TRUE(std::equal(saved->inputLog.begin(), saved->inputLog.end(), inputLog));

  // "Cancel" leaves the slots as they were.
  const std::string before = folder.read("save/replay_01.dat");
  menu_replay_save cancel;
  cancel.set_up();
  cancel.update(0);
  cancel.update(kOk);
  EXPECT_EQ(cancel.done, 1);
  EXPECT_EQ(cancel.result, 0);
  EXPECT_EQ(folder.read("save/replay_01.dat"), before);
}

TEST_F(ReplayMenus, ASlotThatCannotBeWrittenIsTold) {
  resetForTitle();
  menu_replay_save scene;
  scene.set_up();
  // Slot 6 becomes a folder while the list is open: the file cannot take its place.
  std::filesystem::remove(folder.path("save/replay_06.dat"));
  std::filesystem::create_directories(folder.path("save/replay_06.dat/x"));
  scene.update(0);
  for (int k = 0; k < 6; ++k) {
    scene.update(kDown);
    scene.update(0);
  }
  scene.update(kOk);
  EXPECT_EQ(scene.result, 0);
  EXPECT_EQ(scene.closing_notice.lines, (std::vector<std::string>{"ﾖﾐｺﾐｼｯﾊﾟｲ", "save\\replay_06.dat"}));
  EXPECT_EQ(scene.closing_notice.frames, 60);
}

}  // namespace
