#include "tools/datagen/art/sprites_sheet.h"

namespace gen::sprites {
// Filled in sheet by sheet.
void paintExplosions(const Context&) {}
void paintEnemies(const Context&) {}
void paintTiles(const Context&) {}
}  // namespace gen::sprites
