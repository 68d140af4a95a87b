#include "app/startup.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/play_loop.h"
#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/startup_files.h"
#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "assets/language.h"
#include "assets/missing_image.h"
#include "combat/player_view.h"
#include "frontend/live_settings.h"
#include "frontend/product_texts.h"
#include "frontend/scenes.h"
#include "frontend/talk_file.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/player_name.h"
#include "records/product_list.h"
#include "records/ranking.h"
#include "records/replay/input_log.h"
#include "records/save_data.h"
#include "records/window_mode.h"
#include "stages/stages.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

// Reads the first line of a game file (firstLineOf). False if the file cannot
// be read.
bool readFirstLine(const char* path, std::string& out) {
  std::vector<uint8_t> bytes;
  if (!plat::readFile(path, bytes)) return false;
  out = firstLineOf(bytes);
  return true;
}

[[noreturn]] void failStartUp(const char* utf8Text) { plat::failGame(plat::sjis(utf8Text).c_str(), "error"); }

}  // namespace

int startUp(const plat::Options& options) {
  // Steps 1-5: window or full screen (decided by the option parser), title,
  // the doubled 640 x 480 picture, then the host layer itself.
  if (plat::start(options) != 0) return -1;
  plat::setWindowTitle(plat::sjis("Velkaro４ Hollowfen").c_str());
  // Writes cut short by a crash or a kill leave their temporary files behind;
  // the records themselves are whole (old or new), so the leftovers go.
  plat::removeLeftoverTemporaryFiles("save");

  // Step 7.
  debugState = DebugSwitches{};
  if (options.debug) debugState.enabled = 1;
  std::memcpy(stageOrderTable, kStageOrder, sizeof stageOrderTable);
  seVolume = 255;
  bgmVolume = 255;

  // Step 8: the edition file.
  std::string version;
  if (!readFirstLine("data\\v4_taiken.dat", version)) failStartUp("バージョンファイルがありません");
  // A file of another edition is as fatal as none, and says so.
  if (!namesThisEdition(version)) failStartUp("バージョンファイルが違います");

  // Step 9.
  adultEdition = 0;
  adultContent = 0;
  refreshWindowTitle();

  // Step 10: the language folder.
  if (!readFirstLine("save\\lang.ini", languageFolder)) failStartUp("言語フォルダがありません");
  // Labels the screens draw in the folder's language; none = the built-in texts.
  loadFixedLabels();

  // Step 11. A replay started from the command line goes straight to its run.
  loadBitmapFonts();
  if (options.replayFile.empty() && options.verifyReplayFile.empty() && options.uploadReplayFile.empty()) showSplash();

  // Step 12: sounds, the music table (static data) and every shared sheet.
  loadSharedSounds();
  loadSharedSheets();

  // Step 13.
  readProductList();
  loadOnlineSettings();
  readRanking();

  // Step 14.
  plat::setFontThickness(0);
  plat::setFontSize(20);
  buildTrigTables();

  // Step 15.
  setPoolCapacities();
  registerStageBosses();

  // Step 16.
  for (int i = 0; i < 16; ++i) saveData.unlockFlags[i] = 0;
  loadSaveData();

  // Step 17.
  adultContent = saveData.adultSetting;
  if (adultEdition == 0 && saveData.adultSetting == 1) {
    adultContent = 0;
    saveData.adultSetting = 0;
  }
  // The title in the language of the folder, whose labels are read by now.
  refreshWindowTitle();

  // Step 18, and the screen mode last chosen with Alt+Enter (the command
  // line's "fullscreen" wins for this run); Alt+Enter keeps the new choice.
  applyWindowSize();
  if (!options.fullscreen && readWindowMode()) plat::setFullscreen(true);
  plat::onFullscreenToggled(writeWindowMode);

  // Step 19.
  clearOwnedItems();
  readOwnedItems();
  readKeyConfig();

  // Step 20.
  applySoundVolumes();

  // Step 21: the list files read once for the whole process.
  readProductTexts();
  for (int c = 0; c < kTalkTables; ++c) load_talk_table(c);
  plat::clearTarget();
  return 0;
}

void showSplash() {
  plat::trace("splash");
  const char* files[3] = {"up_data02\\splash_back.bmp", "up_data02\\splash_sita.bmp", "up_data02\\splash_aho.bmp"};
  int images[3];
  for (int i = 0; i < 3; ++i) {
    images[i] = plat::loadImage(files[i]);
    if (images[i] == -1) missingImage(files[i]);
  }
  for (int i = 0; i < 30; ++i) frameEnd();
  int y = 336;
  for (int c = 0; c < 60; ++c) {
    plat::drawRotated(320, 240, 2.0, 0.0, images[0], true);
    plat::drawRotated(320, y, 2.0, 0.0, images[2], true);
    plat::drawRotated(320, 368, 2.0, 0.0, images[1], true);
    if (y > 176) y -= 8;
    if (plat::keyHeld(plat::key::kZ)) c += 30;
    frameEnd();
  }
  for (int image : images) plat::releaseImage(image);
}

void initRun() {
  run.score = 0;
  run.extendAccumulator = 0;
  run.killCount = 0;
  openWaitGate();
  run.magicCount = run.missCount = run.magicBonusCount = run.crabMedalCount = 0;
  run.stageGold = 0;
  run.goldBonus = 0;
  run.magic = std::min(run.magicCap, difficulty == 0 ? 1 : 3);
  runFrame = 32;
  runOver = 0;
  player.lives[0] = difficulty == 0 ? 3 + run.equipment[0] : 3;
  std::memset(run.bonusHistory, 0, sizeof run.bonusHistory);
  run.bonusHistoryIndex = 0;
  std::memset(run.stageBreakdown, 0, sizeof run.stageBreakdown);
  run.firstStageCount = stageCount;
}

std::vector<StageEnd> stageEnds;

// Every run starts from a fresh record; what the run's set-up chooses (mode,
// equipment, character values) is filled in after the title.
void resetForTitle() {
  run = RunState{};
  stageCount = 0;
  character = 0;
  attractDemo = 0;
  clearPool(playerPool);
}

namespace {

// The stage select, when the setting is on or the mode is score attack:
// sets the run's first stage. False when the player backed out of it.
bool chooseStartStage() {
  if (saveData.stageSelectSetting != 1 && difficulty != 3) return true;
  const int s = runStageSelect();
  if (s == kBackOut) return false;
  stageCount = s;
  stageId = stageOrderTable[stageOrderRow][s - 1];
  if (s > 1) run.noReplaySave = 1;
  if (difficulty == 3) {
    stageOrderRow = s;
    stageId = stageOrderTable[s][0];
    run.noReplaySave = 0;
    difficulty = 1;
    stageCount = 1;
  }
  return true;
}

// False when the player backed out of the mode select to the title.
bool setUpNewGame() {
  // Nothing of an earlier run or replay goes into this run's replay.
  clearInputLog();
  attractDemo = 0;
  stageId = stageOrderTable[0][0];
  replayPlayback = 0;
  run.noReplaySave = 0;
  stageCount = 1;
  run.takeoverCount = 0;
  stageOrderRow = 0;
  playMusic(3);
  // Esc leads back one screen at a time: from the stage select to the
  // character select, from there to the mode select, and from there to the
  // title.
  enum class Step { kMode, kCharacter, kStage, kDone };
  Step step = Step::kMode;
  while (step != Step::kDone) {
    switch (step) {
      case Step::kMode:
        difficulty = runSelectGameMode();
        if (difficulty == kBackOut) {
          difficulty = 0;
          return false;
        }
        // Equipment is chosen anew each time, and only for Easy.
        run.equipment.fill(0);
        if (difficulty == 0) runWeaponSelect();
        step = Step::kCharacter;
        break;
      case Step::kCharacter:
        character = runSelectChara();
        step = character == kBackOut ? Step::kMode : Step::kStage;
        break;
      case Step::kStage: step = chooseStartStage() ? Step::kDone : Step::kCharacter; break;
      case Step::kDone: break;
    }
  }
  return true;
}

void applyCharacterValues() {
  const CharacterValues& v = characterValues(character);
  player.characterType[0] = v.characterType;
  player.imageRow[0] = v.characterType;
  player.moveSpeed[0] = v.moveSpeed;
  player.slowSpeed[0] = v.slowSpeed;
  run.magicCap = v.magicCap;
  run.scoreMultiplier = v.scoreMultiplier;
}

void playStageSequence() {
  stageEnds.clear();
  do {
    stageSetup(stageId);
    const int started = plat::millis();
    plat::setFontType(0);
    plat::setFontThickness(0);
    plat::setFontSize(20);
    playLoop();
    stageEnds.push_back({stageId, stageState, run.score, runFrame});
    playTimeMs += plat::millis() - started;
    releaseStageImages();
    if (stageState == kStageFinished) {
      runStageClearTally();
    } else if (replayPlayback == 0) {
      runContinueScene();
    } else {
      runOver = 1;
    }
  } while (runOver == 0);
}

}  // namespace

void setUpReplayRun() {
  stageOrderRow = 0;
  if (difficulty > 2) {
    stageOrderRow = difficulty - 2;
    difficulty = 1;
  }
  replayPlayback = 1;
  run.noReplaySave = 0;
  stageCount = 1;
  stageId = stageOrderTable[stageOrderRow][0];
}

void titleLoop() {
  for (;;) {
    playMusic(0);
    resetForTitle();
    const int choice = runMenuTitle();
    run.scoreRate = 0;
    if (choice == 1) {
      if (!setUpNewGame()) continue;
    } else {
      setUpReplayRun();
    }
    playRun();
  }
}

void playRun() {
  beginRun();
  playStageSequence();
  if (replayPlayback == 0) {
    playMusic(4);
    saveData.playCount[player.characterType[0]] += 1;
    writeSaveData();
    runGameOverSummary();
    const int mode = stageOrderRow > 0 ? stageOrderRow + 2 : difficulty;
    rankingEntry(mode, run.score, character, averageFps + 1, run.magicCount, run.missCount, run.magicBonusCount,
                 run.crabMedalCount);
    sortRanking(mode);
    writeRanking();
    if (run.noReplaySave == 0) {
      difficulty = mode;
      runReplaySave();
    }
  }
}

void beginRun() {
  applyCharacterValues();
  if (saveData.storyEnabled != 0 && player.characterType[0] < 2 && replayPlayback == 0 && stageId == 1 &&
      stageOrderRow == 0) {
    playMusic(5);
    runStoryDemo(0);
  }
  if (difficulty == 0) run.scoreRate = scoreRateFor(run.equipment);
  playTimeMs = 0;
  loopFrames = 0;
  allCleared = 0;
  run.moneyEarned = 0;
  averageFps = 60;
  run.continuesLeft = run.continuesPerRun;
  initRun();
}
