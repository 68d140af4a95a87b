// The shared images of the asset catalogue: sheets cut by the shared cut
// tables into the pools' image tables and the interface image lists.
#include "assets/catalogue.h"

#include <string>

#include "assets/missing_image.h"
#include "assets/tables/ui_cuts.h"
#include "platform/platform.h"
#include "world/object_pool.h"

// Sheet handles indexed by sheet:: constants, -1 until loaded. The explosion slot is swapped per
// stage by loadExplosionSheet.
int sheetImages[sheet::kCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int menuImages[kMenuImages] = {-1, -1, -1, -1, -1, -1};
// These four tables have no initialiser. fillUnset sets them to -1 on the first
// tryLoadSharedSheets, before any cell is cut into them.
int hudImages[kHudLists][kHudListLength];
int windowImages[4][4];
int sidePanels[4] = {-1, -1, -1, -1};
int faceImages[2][kFaceSetLength];
int bossMessageImages[kBossMessageRows][kBossMessageColumns];

namespace {

// Tiles have no pool; cellOf places them through its tiles pointer instead.
ObjectPool* poolOf(cuts::Table table) {
  switch (table) {
    case cuts::Table::Player: return &playerPool;
    case cuts::Table::Item: return &itemPool;
    case cuts::Table::Enemy: return &enemyPool;
    case cuts::Table::PlayerShot: return &shotPool;
    case cuts::Table::EnemyBullet: return &bulletPool;
    case cuts::Table::Particle: return &particlePool;
    case cuts::Table::Tile: return nullptr;
  }
  return nullptr;
}

// Where cell (row, col) of a run's table lives, or nullptr if it has no place.
int* cellOf(const cuts::Run& run, int col, int* tiles) {
  if (run.row < 0 || col < 0 || col >= kImageColumns) return nullptr;
  if (run.table == cuts::Table::Tile) {
    // Tiles form a flat row-major table of row·kImageColumns + col. An index of 256 or more, or a
    // missing tiles table, gives no place and the cell is dropped.
    const int index = run.row * kImageColumns + col;
    return tiles != nullptr && index < 256 ? &tiles[index] : nullptr;
  }
  ObjectPool* pool = poolOf(run.table);
  // Rows at kImageRows or beyond have no pool slot and are skipped rather than written.
  if (pool == nullptr || run.row >= kImageRows) return nullptr;
  return &pool->image(run.row, col);
}

// Where an interface cell goes, by sheet and (slot, index); nullptr if nowhere.
int* uiCellOf(uicuts::Id id, int slot, int index) {
  auto in = [](int v, int n) { return v >= 0 && v < n; };
  switch (id) {
    case uicuts::Id::Hud: return in(slot, kHudLists) && in(index, kHudListLength) ? &hudImages[slot][index] : nullptr;
    case uicuts::Id::Window: return in(slot, 4) && in(index, 4) ? &windowImages[slot][index] : nullptr;
    case uicuts::Id::SidePanels: return slot == 0 && in(index, 4) ? &sidePanels[index] : nullptr;
    case uicuts::Id::Message:
      // Message cells go into the particle pool's image table, with the slot as row and the index
      // as column.
      return in(slot, kImageRows) && in(index, kImageColumns) ? &particlePool.image(slot, index) : nullptr;
    case uicuts::Id::BossMessage:
      return in(slot, kBossMessageRows) && in(index, kBossMessageColumns) ? &bossMessageImages[slot][index] : nullptr;
    case uicuts::Id::Face01:
    case uicuts::Id::Face02: {
      const int set = id == uicuts::Id::Face01 ? 0 : 1;
      // Faces are numbered 8 per slot, so slot 2, index 3 gives k 19. The slot must be under 5,
      // the index under 8, and k inside kFaceSetLength.
      const int k = 8 * slot + index;
      return in(slot, 5) && in(index, 8) && in(k, kFaceSetLength) ? &faceImages[set][k] : nullptr;
    }
    default: return nullptr;
  }
}

// Loads an interface sheet and stores its cells; the sheet handle or -1.
int loadUiSheet(uicuts::Id id) {
  const uicuts::Sheet& s = uicuts::sheet(id);
  const std::string path(s.path);
  const int handle = plat::loadImage(path.c_str());
  // A failed load cuts nothing and returns -1; tryLoadSharedSheets then reports the path.
  if (handle == -1) return -1;
  for (const uicuts::Run& run : s.runs)
    for (int k = 0; k < run.count; ++k)
      if (int* cell = uiCellOf(id, run.slot, run.index + k))
        *cell = plat::cutImage(handle, run.x + k * run.dx, run.y + k * run.dy, run.w, run.h);
  return handle;
}

// Matches the shared cut table by exact path. A sprite step without a table counts as a failed
// load.
const cuts::Sheet* spriteSheet(std::string_view path) {
  for (const cuts::Sheet& s : cuts::sharedSheets())
    if (s.path == path) return &s;
  return nullptr;
}

// One start-up load: a sprite sheet by path, an interface sheet by id, or a
// whole menu image; the handle goes to `*sheetSlot`.
struct LoadStep {
  // Sprite steps use spritePath. Ui and Menu steps take their path from the interface cut tables,
  // and Menu stores the whole image uncut.
  enum Kind { Sprite, Ui, Menu } kind;
  std::string_view spritePath;
  uicuts::Id ui;
  int* sheetSlot;
};

// -1 means no explosion sheet is held; releaseExplosionSheet returns at once on it.
int currentExplosionVariant = -1;

void fillUnset() {
  // The -1 fill runs once per process, so a later call does not wipe cells that were already cut.
  static bool done = false;
  if (done) return;
  done = true;
  for (auto& list : hudImages)
    for (int& h : list) h = -1;
  for (auto& list : windowImages)
    for (int& h : list) h = -1;
  for (auto& set : faceImages)
    for (int& h : set) h = -1;
  for (auto& row : bossMessageImages)
    for (int& h : row) h = -1;
}

}  // namespace

int loadCutSheet(const cuts::Sheet& sheet, const char* sjisPath, int* tiles) {
  const int handle = plat::loadImage(sjisPath);
  // A failed load returns before any cell is touched.
  if (handle == -1) return -1;
  for (const cuts::Run& run : sheet.runs)
    for (int k = 0; k < run.count; ++k)
      if (int* cell = cellOf(run, run.col + k, tiles))
        *cell = plat::cutImage(handle, run.x + k * run.dx, run.y + k * run.dy, run.w, run.h);
  return handle;
}

void releaseCutCells(const cuts::Sheet& sheet, int* tiles) {
  for (const cuts::Run& run : sheet.runs)
    for (int k = 0; k < run.count; ++k)
      if (int* cell = cellOf(run, run.col + k, tiles)) {
        // Every placeable cell ends at -1 whether or not it held a handle, so releasing again
        // frees nothing twice.
        if (*cell >= 0) plat::releaseImage(*cell);
        *cell = -1;
      }
}

std::string tryLoadSharedSheets() {
  fillUnset();
  using uicuts::Id;
  // Loaded in this order. Handles are stored as each step succeeds, so after a failure the earlier
  // sheets keep theirs.
  const LoadStep steps[] = {
      {LoadStep::Sprite, "up_data02\\jiki.bmp", Id::Count, &sheetImages[sheet::kPlayer]},
      {LoadStep::Sprite, "data\\bonus.bmp", Id::Count, &sheetImages[sheet::kItems]},
      {LoadStep::Sprite, "data\\teki_gene.bmp", Id::Count, &sheetImages[sheet::kCommonEnemies]},
      {LoadStep::Ui, {}, Id::Message, &sheetImages[sheet::kMessage]},
      {LoadStep::Ui, {}, Id::BossMessage, &sheetImages[sheet::kBossMessage]},
      {LoadStep::Menu, {}, Id::Title, &sheetImages[sheet::kTitle]},
      {LoadStep::Sprite, "up_data02\\tama_01.bmp", Id::Count, &sheetImages[sheet::kPlayerShots]},
      {LoadStep::Sprite, "data\\tama_02.bmp", Id::Count, &sheetImages[sheet::kEnemyBullets]},
      {LoadStep::Ui, {}, Id::Hud, &sheetImages[sheet::kHud]},
      {LoadStep::Sprite, "data\\option.bmp", Id::Count, &sheetImages[sheet::kOptions]},
      {LoadStep::Ui, {}, Id::Face01, &sheetImages[sheet::kFace01]},
      {LoadStep::Ui, {}, Id::Face02, &sheetImages[sheet::kFace02]},
      {LoadStep::Menu, {}, Id::BgTitle, &menuImages[0]},
      {LoadStep::Menu, {}, Id::Title02, &menuImages[1]},
      {LoadStep::Menu, {}, Id::Title03, &menuImages[2]},
      {LoadStep::Menu, {}, Id::Logo, &menuImages[3]},
      {LoadStep::Menu, {}, Id::WallBack, &menuImages[4]},
      {LoadStep::Menu, {}, Id::BgConf, &menuImages[5]},
      {LoadStep::Ui, {}, Id::Window, &sheetImages[sheet::kWindow]},
      {LoadStep::Ui, {}, Id::SidePanels, &sheetImages[sheet::kSidePanels]},
  };
  for (const LoadStep& step : steps) {
    std::string path;
    int handle = -1;
    switch (step.kind) {
      case LoadStep::Sprite: {
        path = std::string(step.spritePath);
        const cuts::Sheet* s = spriteSheet(step.spritePath);
        handle = s != nullptr ? loadCutSheet(*s, path.c_str()) : -1;
        break;
      }
      case LoadStep::Ui:
        path = std::string(uicuts::sheet(step.ui).path);
        handle = loadUiSheet(step.ui);
        break;
      case LoadStep::Menu:
        path = std::string(uicuts::sheet(step.ui).path);
        handle = plat::loadImage(path.c_str());
        break;
    }
    // The first failing step stops the loop and its path is returned. Steps after it are never
    // loaded.
    if (handle == -1) return path;
    *step.sheetSlot = handle;
  }
  // An empty string means every step stored its handle.
  return {};
}

void loadSharedSheets() {
  const std::string missing = tryLoadSharedSheets();
  if (!missing.empty()) missingImage(missing.c_str());
}

void loadExplosionSheet(int variant) {
  // The previous variant's cells and handle are freed before the new one loads, so only one
  // explosion sheet is held at a time.
  releaseExplosionSheet();
  const cuts::Sheet& s = cuts::explosionSheet(variant);
  const std::string path(s.path);
  const int handle = loadCutSheet(s, path.c_str());
  if (handle == -1) missingImage(path.c_str());
  sheetImages[sheet::kExplosion] = handle;
  // Remembered so that release walks the same cut table that filled the cells.
  currentExplosionVariant = variant;
}

void releaseExplosionSheet() {
  if (currentExplosionVariant < 0) return;
  releaseCutCells(cuts::explosionSheet(currentExplosionVariant));
  if (sheetImages[sheet::kExplosion] != -1) plat::releaseImage(sheetImages[sheet::kExplosion]);
  sheetImages[sheet::kExplosion] = -1;
  currentExplosionVariant = -1;
}
