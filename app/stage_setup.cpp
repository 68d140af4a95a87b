// stageSetup: banner, music, scroll layers and view, the stage's sheets and
// map, the enemy schedule, empty pools, the player placed, the per-stage
// resets and the random generator seeded with 1 (which replays rely on).
#include "world/game_state.h"

#include <string>

#include "app/play_loop.h"
#include "app/playfield_draw.h"
#include "app/scenes.h"
#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/missing_image.h"
#include "assets/tables/cuts.h"
#include "assets/tables/ui_cuts.h"
#include "combat/colour_cycles.h"
#include "combat/particles.h"
#include "combat/player_stage.h"
#include "combat/screen_shake.h"
#include "enemies/enemy_schedule.h"
#include "enemies/screen_effects.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "stages/stages.h"
#include "world/map_file.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"
#include "world/scroll_layers.h"
#include "world/stage_map.h"

namespace {

// Sheet handles of the stage now set up, released after its play loop.
struct StageHandles {
  // The stage whose sheets these are. releaseStageImages looks up the cut tables by this id, not
  // by the current stageId, so it frees the cells that stageSetup filled.
  int stageId = -1;
  // Each handle stays -1 until its sheet loads. releaseStageImages frees only handles at 0 or
  // above, so a stage without a message sheet or without sheets skips them.
  int tiles = -1, enemies = -1, boss = -1, messages = -1;
};
// Reset at the start of each stageSetup and at the end of releaseStageImages, so one stage's
// handles are never freed by the next.
StageHandles loaded;

// The sheet's own path, or its "data\" variant when the adult edition shows
// its adult content.
std::string variantPath(const cuts::Sheet& sheet) {
  // The alternate path is used only when both flags are exactly 1 and the sheet has one. The adult
  // edition with its content switched off loads the plain path.
  const bool alt = adultEdition == 1 && adultContent == 1 && !sheet.altPath.empty();
  return std::string(alt ? sheet.altPath : sheet.path);
}

// tiles is passed through, so a tile sheet's cells land in the caller's table. On a -1 handle,
// missingImage is called with the same path that was loaded.
int loadOrDie(const cuts::Sheet& sheet, const std::string& path, int* tiles = nullptr) {
  const int handle = loadCutSheet(sheet, path.c_str(), tiles);
  if (handle == -1) missingImage(path.c_str());
  return handle;
}

// The stage's name plates and boss pictures: cell k of a run goes to
// bossMessageImages row slot + 2k, column 0.
int loadMessageSheet(const uicuts::Sheet& sheet) {
  const std::string path(sheet.path);
  const int handle = plat::loadImage(path.c_str());
  if (handle == -1) missingImage(path.c_str());
  for (const uicuts::Run& run : sheet.runs)
    for (int k = 0; k < run.count; ++k) {
      // Example: slot 1 with count 3 fills rows 1, 3 and 5, each cut at x + k·dx, y + k·dy. Rows
      // outside 0..kBossMessageRows-1 are skipped and not stored.
      const int row = run.slot + 2 * k;
      if (row >= 0 && row < kBossMessageRows)
        bossMessageImages[row][0] = plat::cutImage(handle, run.x + k * run.dx, run.y + k * run.dy, run.w, run.h);
    }
  return handle;
}

void releaseMessageCells(const uicuts::Sheet& sheet) {
  for (const uicuts::Run& run : sheet.runs)
    for (int k = 0; k < run.count; ++k) {
      const int row = run.slot + 2 * k;
      // This uses the same row rule as loadMessageSheet, so only cells it could have filled are
      // freed. A negative entry was never cut or is already freed, and is left alone.
      if (row >= 0 && row < kBossMessageRows && bossMessageImages[row][0] >= 0) {
        plat::releaseImage(bossMessageImages[row][0]);
        bossMessageImages[row][0] = -1;
      }
    }
}

void showStageBanner(int id) {
  char text[16];
  // %2d pads to two places: stage 3 reads "STAGE 3" and stage 12 reads "STAGE12".
  std::snprintf(text, sizeof text, "STAGE%2d", id);
  // 60 frames of banner. Each frame redraws the title picture and both side panels before
  // frameEnd.
  for (int i = 0; i < 60; ++i) {
    plat::setBlendMode(plat::kBlendAlpha, 255);
    plat::drawRotated(320, 240, 1.0, 0.0, sheetImages[sheet::kTitle], true);
    plat::drawRotated(60, 240, 1.0, 0.0, sidePanels[0], true);
    plat::drawRotated(580, 240, 1.0, 0.0, sidePanels[1], true);
    drawText(font::kLarge, 224, 128, text);
    frameEnd();
  }
}

void setUpScrollLayers(const StageInfo& info) {
  cameraLayer = info.cameraLayer;
  // buildEnemySchedule reads this width later in stageSetup. When the stage has no info or sheets
  // this function is skipped, and the earlier value stays.
  mapViewColumns = 13;
  // A 640-wide field centred on x 0, running from y 0 down to 480.
  fieldMinX = -320;
  fieldMaxX = 320;
  fieldMinY = 0;
  fieldMaxY = 480;
  auto& L = scrollLayers;
  // Each layer starts at x 0 and kLayerStartY, standing still, with only its base speed taken from
  // the stage info.
  for (int i = 0; i < kScrollLayers; ++i) {
    scrollPool.field[scrollField::flag2][i] = 1;
    L.x[i] = 0;
    scrollPool.field[scrollField::cleared1][i] = 0;
    L.y[i] = kLayerStartY;
    L.speed[i] = 0;
    L.baseSpeed[i] = info.baseSpeed[i];
    L.shuttleState[i] = 0;
  }
}

}  // namespace

void stageSetup(int id) {
  plat::trace("stage " + std::to_string(id));
  resetPlayLoopFlags();
  showStageBanner(id);
  // info can be null. Every use below checks it, falling back to music entry 16 and the default
  // scroll rule.
  const StageInfo* info = stageInfoFor(id);
  playMusic(info != nullptr ? info->musicEntry : 16);
  // Cleared before setUpScrollLayers writes its fields, so no layer state of the previous stage
  // carries over.
  clearPool(scrollPool);
  scrollRule = info != nullptr ? info->scrollRule : defaultScrollRule;

  loaded = StageHandles{};
  loaded.stageId = id;
  const cuts::StageSheets* sheets = cuts::stageSheetsFor(id);
  // Every tile cell is -1 before loading, so a stage without sheets keeps no stale tiles and
  // release skips them.
  for (int& t : tileImages) t = -1;
  // Sheets load only when both the stage info and its sheet table exist; otherwise the handles
  // stay -1.
  if (info != nullptr && sheets != nullptr) {
    setUpScrollLayers(*info);
    loaded.enemies = loadOrDie(sheets->enemies, variantPath(sheets->enemies));
    loaded.boss = loadOrDie(sheets->boss, variantPath(sheets->boss));
    if (const uicuts::Sheet* messages = uicuts::stageMessageSheet(id)) loaded.messages = loadMessageSheet(*messages);
    if (info->bossMusic != nullptr) {
      stageBossMusic = plat::loadSound(info->bossMusic);
      plat::setSoundVolume(stageBossMusic, bgmVolume);
    }
  }
  // Stage 4 gives variant 0 and stage 5 gives 1. loadExplosionSheet frees the previous variant
  // first.
  loadExplosionSheet(id >= 5 ? 1 : 0);
  if (info != nullptr && sheets != nullptr) {
    loaded.tiles = loadOrDie(sheets->tiles, std::string(info->tileSheet), tileImages);
    readStageMap(info->mapFile, stageMap);
  } else {
    // Without info or sheets an empty map is decoded, so the schedule below still has a map to
    // build from.
    decodeStageMap({}, stageMap);
  }

  buildEnemySchedule(stageMap, mapViewColumns);
  for (ObjectPool* pool : {&enemyPool, &shotPool, &bulletPool, &particlePool, &itemPool}) clearPool(*pool);
  clearScreenEffects();
  // The counter and schedule cursor are reset after the schedule is built, so spawning starts from
  // its first entry.
  enemyPool.counter() = 0;
  enemySchedule.scheduleNext = 0;

  resetPlayerForStage();

  stageState = kStageRunning;
  stageOver = 0;
  shakeX = 0;
  shakeY = 0;
  shakeTimer = 0;
  for (int k = 0; k < kColourCycles; ++k) colourCycle[k] = colourCycleTick[k] = 0;
  run.stageMagicCount = 0;
  run.cancelCombo = 0;
  run.cancelTimer = 0;
  // Difficulty 0 gives 5, 2 gives 15, and any other value gives 10.
  run.difficultyRate = difficulty == 0 ? 5 : (difficulty == 2 ? 15 : 10);
  // Seeded after every other reset, so nothing above draws from the new sequence.
  game::srand(1);
}

void releaseStageImages() {
  for (int& t : tileImages) {
    if (t >= 0) plat::releaseImage(t);
    t = -1;
  }
  // Individual cut cells are freed before the sheet handles they were cut from.
  if (const cuts::StageSheets* sheets = cuts::stageSheetsFor(loaded.stageId)) {
    releaseCutCells(sheets->enemies);
    releaseCutCells(sheets->boss);
  }
  if (const uicuts::Sheet* messages = uicuts::stageMessageSheet(loaded.stageId)) releaseMessageCells(*messages);
  releaseExplosionSheet();
  for (int handle : {loaded.tiles, loaded.enemies, loaded.boss, loaded.messages})
    if (handle >= 0) plat::releaseImage(handle);
  if (stageBossMusic >= 0) {
    plat::releaseSound(stageBossMusic);
    stageBossMusic = -1;
  }
  // All handles go back to -1, so a repeated call frees no handle twice.
  loaded = StageHandles{};
}
