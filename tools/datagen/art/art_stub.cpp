/*
 * Paints all generated art from one context in a fixed order: ship, shot, bullet, item, enemy,
 * explosion and tile sprites, then the interface art.
 */
#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/art/ui_art.h"
#include "tools/datagen/gen.h"

namespace gen {

void generateArt(const Context& ctx) {
  sprites::paintShips(ctx);
  sprites::paintShots(ctx);
  sprites::paintBullets(ctx);
  sprites::paintItems(ctx);
  sprites::paintEnemies(ctx);
  sprites::paintExplosions(ctx);
  sprites::paintTiles(ctx);
  generateUiArt(ctx);
}

}  // namespace gen
