/*
 * Moves a replay between its record and the run's globals. loadReplayIntoRun copies a replay in
 * before playback, and fillReplayFromRun copies the ended run out before saving.
 */
#include "records/replay/replay_run.h"

#include <algorithm>

#include "records/player_name.h"
#include "records/replay/input_log.h"
#include "world/game_state.h"

bool replayModeKnown(const ReplayRecord& record) { return record.gameMode >= 0 && record.gameMode < kReplayModes; }

void loadReplayIntoRun(const ReplayRecord& record) {
  // The score starts at 0 because playback earns it again from the input log.
  run.score = 0;
  character = record.character;
  difficulty = record.gameMode;
  run.takeoverCount = record.takeoverCount;
  std::copy(std::begin(record.equipment), std::end(record.equipment), run.equipment.begin());
  std::copy(record.inputLog.begin(), record.inputLog.end(), inputLog);
}

void fillReplayFromRun(ReplayRecord& record) {
  setReplayPlayerName(record, playerName);
  std::fill(std::begin(record.reserved), std::end(record.reserved), 0);
  // The date is cleared here; writeReplay fills it in.
  record.year = record.month = record.day = 0;
  record.score = run.score;
  record.character = character;
  record.gameMode = difficulty;
  record.takeoverCount = run.takeoverCount;
  std::copy(run.equipment.begin(), run.equipment.end(), std::begin(record.equipment));
  std::copy(inputLog, inputLog + kInputLogLength, record.inputLog.begin());
  // Computed last, after every covered field has been copied in.
  record.checksum = replayChecksum(record);
}
