// Replay playback in the process, on the generated game folder started as a
// verification starts it (no picture, nothing written): a replay that lasts
// longer than its log ends at the log's end.
#include <gtest/gtest.h>

#include <memory>

#include "app/play_loop.h"
#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "records/replay/input_log.h"
#include "records/replay/replay_run.h"
#include "tests/support/stage_in_process.h"
#include "world/game_state.h"

namespace {

TEST(ReplayPlayback, AReplayLongerThanItsLogEndsAtTheLogsEnd) {
  const harness::StageInProcess emptiedAfter;
  plat::Options options;
  options.root = VELKARO_GAME_DIR;
  options.verifyReplayFile = "save\\replay_00.dat";
  options.headless = true;
  ASSERT_EQ(startUp(options), 0);
  EXPECT_FALSE(plat::drawsPictures());
  auto record = std::make_unique<ReplayRecord>(emptyReplay());
  record->gameMode = 1;
  resetForTitle();
  loadReplayIntoRun(*record);
  setUpReplayRun();
  initRun();
  stageSetup(stageId);
  // Five frames before the log runs out: four are still in it.
  runFrame = kInputLogLength - 5;
  playLoop();
  EXPECT_EQ(runFrame, kInputLogLength - 1);
  EXPECT_EQ(stageOver, 1);
  EXPECT_EQ(runOver, 1);
  EXPECT_EQ(stageState, kStageRunning);
  releaseStageImages();
  plat::shutdown();
}

}  // namespace
