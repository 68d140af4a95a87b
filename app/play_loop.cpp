// The play loop of one stage: the world step in its fixed order, the button-
// wait gate, the draw with screenshots, replay fast-forward, the debug keys,
// pause, give-up, quit, the end of a replay and the takeover by the player.
#include "app/play_loop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/world_step.h"
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/frame_bookkeeping.h"
#include "combat/items.h"
#include "combat/particles.h"
#include "combat/player.h"
#include "combat/player_shots.h"
#include "combat/player_view.h"
#include "enemies/enemy_update.h"
#include "enemies/screen_effects.h"
#include "frontend/scenes.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "records/save_data.h"
#include "world/angles.h"
#include "world/scroll_layers.h"

int32_t fastForward = 0;
int32_t fastForwardPhase = 0;
int32_t debugSkipPhase = 0;
int32_t screenshotLatch = 0;
int32_t pauseCooldown = 0;

namespace {

constexpr int32_t kFramesPerHour = 216000;
constexpr int32_t kShotButton = 16, kCancelButton = 32, kPauseAction = 256, kScreenshotAction = 512,
                  kExtraLifeAction = 2048;
constexpr int32_t kGateButtons = 16 | 32 | 64 | 128;
constexpr int32_t kDirections = 1 | 2 | 4 | 8;

}  // namespace

void worldStep() {
  run.grazeGauge = clamp(run.grazeGauge - 1, 256, 0);
  runFrame += 1;
  runWorldUpdates();
  if (currentBgm >= 0 && plat::isSoundPlaying(currentBgm) == 0) plat::playSound(currentBgm, plat::kPlayBack, true);
  if (stageState == kStageFinished) stageOver = 1;
  if (fastForward == 1) fastForwardPhase = (fastForwardPhase + 1) % 16;
}

namespace {

// The talk balloon freezes live play until a fresh press of one of the first
// four buttons, at least 6 frames after it opened.
void waitGateStep() {
  const int32_t raw = plat::rawInput();
  run.waitGateDelay = run.waitGateDelay > 0 ? run.waitGateDelay - 1 : 0;
  if (run.waitGateDelay != 0) return;
  const bool held = (raw & kGateButtons) != 0;
  if (held && run.waitGateLatch == 0) run.waitGate = 0;
  if (!held && run.waitGateLatch == 1) run.waitGateLatch = 0;
}

void takeScreenshot() {
  if ((actionFlags & kScreenshotAction) == 0) {
    screenshotLatch = 0;
    return;
  }
  if (screenshotLatch != 0 || saveData.screenshotSetting == 0) return;
  const plat::DateTime t = plat::localDateTime();
  char name[64];
  std::snprintf(name, sizeof name, "save\\%04d%02d%02d%02d%02d%02d.bmp", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  if (saveData.screenshotSetting == 2) {
    plat::saveScreenBmp(120, 0, 520, 480, name);
  } else {
    plat::saveScreenBmp(0, 0, 640, 480, name);
  }
  screenshotLatch = 1;
}

void debugKeys() {
  debugSkipPhase = plat::keyHeld(plat::key::kY) ? (debugSkipPhase + 1) % 17 : 0;
  if (debugState.keyCooldown > 0) {
    debugState.keyCooldown -= 1;
    return;
  }
  if (actionFlags & kExtraLifeAction) {
    player.lives[0] += 1;
    debugState.keyCooldown = 30;
  }
  if (plat::keyHeld(plat::key::kF1)) {
    debugState.noMiss = 1 - debugState.noMiss;
    debugState.keyCooldown = 30;
  }
  if (plat::keyHeld(plat::key::kF2)) {
    debugState.noHit = debugState.noHit == 0 ? 1 : 0;
    debugState.keyCooldown = 30;
  }
}

bool anyKeyHeld() { return plat::rawInput() != 0 || plat::keyHeld(plat::key::kReturn); }

// Quitting (or ending a replay) skips the after-run steps.
void quitStage() {
  stageOver = 1;
  runOver = 1;
  replayPlayback = 1;
  run.noReplaySave = 1;
}

// The harness's --input-log: the bytes of every frame the run has updated so
// far, first to last, so that two runs can be compared byte for byte.
void writeInputLogFile() {
  const std::string& file = plat::options().inputLogFile;
  if (file.empty()) return;
  const int32_t last = std::min(runFrame, kInputLogLength - 1);
  const int32_t count = std::max(last - kRunFrameStart, 0);
  if (!plat::writeFileAtomic(file.c_str(), inputLog + kRunFrameStart + 1, static_cast<size_t>(count)))
    std::fprintf(stderr, "cannot write the input log to %s\n", file.c_str());
}

void traceStageEnd() {
  plat::trace("stageEnd " + std::to_string(stageId) + " " + std::to_string(stageState) + " " +
              std::to_string(run.score) + " " + std::to_string(player.lives[0]));
}

}  // namespace

void runWorldUpdates() {
  updatePlayer();
  updateEnemies(0);
  updatePlayerShots();
  updateEnemyBullets();
  updateParticles();
  updateItems();
  updateFrameBookkeeping();
  updateScrollLayers();
  updateScreenEffects();
}

int32_t buildActionFlags(int32_t raw, const int32_t (&slots)[8]) {
  int32_t flags = raw & 15;
  for (int k = 0; k < 8; ++k)
    if (raw & slots[k]) flags |= 16 << k;
  return flags;
}

void openWaitGate() {
  run.waitGate = 0;
  run.waitGateDelay = 0;
  run.waitGateLatch = 0;
}

void resetPlayLoopFlags() {
  stageOver = 0;
  pauseCooldown = 0;
  screenshotLatch = 0;
  // A balloon that began to wait in the last frame of the stage before has
  // nothing left to hold: the new stage starts without waiting for a press.
  openWaitGate();
}

void playLoop() {
  while (stageOver == 0) {
    loopFrames += 1;
    if (replayPlayback == 0) {
      saveData.playFrames += 1;
      if (saveData.playFrames > kFramesPerHour) {
        saveData.playHours += 1;
        saveData.playFrames = 0;
      }
    }
    if (run.waitGate == 0 || replayPlayback == 1) {
      worldStep();
    } else {
      waitGateStep();
    }
    // A replay longer than its log ends with the log.
    if (replayPlayback == 1 && !insideInputLog(runFrame + 1)) quitStage();
    actionFlags = buildActionFlags(plat::rawInput(), keyConfig);
    // A verifying run has no picture: no pass is drawn.
    if (fastForwardPhase == 0 && stageOver == 0 && debugSkipPhase == 0 && plat::drawsPictures()) {
      drawFrame();
      takeScreenshot();
      frameEnd();
    }
    // The attract demo is a replay like any other: a direction takes the run
    // over (below, from the pass's keys); any other key gives way to the
    // title. The keys are read again here, after the frame end.
    if (attractDemo == 1 && anyKeyHeld() && (plat::rawInput() & kDirections) == 0) {
      quitStage();
      break;
    }
    const int f = replayPlayback == 1 && ((actionFlags & kShotButton) || plat::keyHeld(plat::key::kQ)) ? 1 : 0;
    if (debugState.enabled == 1) debugKeys();
    if (f == 1) {
      fastForward = 1;
    } else {
      fastForward = 0;
      fastForwardPhase = 0;
    }
    if (pauseCooldown > 0) pauseCooldown -= 1;
    if (pauseCooldown == 0 &&
        (plat::keyHeld(plat::key::kEscape) || plat::keyHeld(plat::key::kReturn) || (actionFlags & kPauseAction))) {
      const int result = runPauseMenu();
      pauseCooldown = 30;
      if (result == kPauseBackToTitle) quitStage();
    }
    if (plat::keyHeld(plat::key::kG) && replayPlayback == 0) {
      run.giveUpTimer = 1;
      // The input log has no give-up bit: played back, this run would not
      // give up, so it cannot be saved as a replay.
      if (run.gaveUp == 0) run.noReplaySave += 1;
      run.gaveUp = 1;
    }
    if (plat::keyHeld(plat::key::kR)) quitStage();
    if ((actionFlags & kCancelButton) && replayPlayback == 1) quitStage();
    // A stage already quit stays quit: a direction still held from before
    // the quit (the pass's keys were read before the pause menu and R) must
    // not turn it into a takeover that brings back the after-run steps.
    if ((actionFlags & kDirections) && replayPlayback == 1 && stageOver == 0) {
      run.takeoverCount += 1;
      // A demo taken over is the player's run from here on.
      attractDemo = 0;
      run.stageGold = 0;
      run.goldBonus = 0;
      run.score = 0;
      replayPlayback = 0;
      // Playback never waits on a balloon, so the gate a balloon shut while
      // the replay ran is still shut: live play takes over with it open.
      openWaitGate();
    }
  }
  traceStageEnd();
  writeInputLogFile();
}
