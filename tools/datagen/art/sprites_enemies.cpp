// The enemy sheets: the common sheet and every stage's enemy and boss sheet.
// Row r of the enemy image table is enemy type r, so the cut's row names the
// type to draw and its column the animation frame.
#include "tools/datagen/art/sprites_boss1.h"
#include "tools/datagen/art/sprites_enemy_look.h"
#include "tools/datagen/art/sprites_sheet.h"

namespace gen::sprites {

namespace {
void paintEnemySheet(const Context& ctx, const cuts::Sheet& sheet, int stageId) {
  const Colours colours = coloursOf(stageId);
  paintSheet(ctx, sheet, [&](cairo_t* cr, const Cell& cell) {
    if (paintStage1BossPart(cr, cell.w, cell.h, cell.row, cell.col)) return;
    paintEnemy(cr, cell.w, cell.h, cell.row, cell.col, colours);
  });
}
}  // namespace

void paintEnemies(const Context& ctx) {
  paintEnemySheet(ctx, sharedSheet("data\\teki_gene.bmp"), 0);
  for (const cuts::StageSheets& stage : cuts::stageSheets()) {
    paintEnemySheet(ctx, stage.enemies, stage.stageId);
    paintEnemySheet(ctx, stage.boss, stage.stageId);
  }
}

}  // namespace gen::sprites
