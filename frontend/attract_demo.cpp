// The title's attract demo: replay slot 0, played unchecked.
#include <memory>

#include "frontend/menu_replay.h"
#include "frontend/sub_scenes.h"
#include "records/replay/replay_run.h"
#include "world/game_state.h"

void loadAttractDemo() {
  auto demo = std::make_unique<ReplayRecord>();
  const ReplayReadResult read = readReplay(0, *demo);
  // A missing or damaged demo is told, and its empty run plays instead.
  showReplayNotice(read.notice);
  if (!replayModeKnown(*demo)) *demo = emptyReplay();
  loadReplayIntoRun(*demo);
  attractDemo = 1;
}
