#include "tools/datagen/art/sprites_sheet.h"

namespace gen::sprites {
// Filled in sheet by sheet.
void paintShots(const Context&) {}
void paintBullets(const Context&) {}
void paintItems(const Context&) {}
void paintExplosions(const Context&) {}
void paintEnemies(const Context&) {}
void paintTiles(const Context&) {}
}  // namespace gen::sprites
