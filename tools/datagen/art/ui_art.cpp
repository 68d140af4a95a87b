/*
 * Draws every group of interface art in turn, passing each drawing function the same context.
 */
#include "tools/datagen/art/ui_art.h"

#include "tools/datagen/art/ui_art_parts.h"

namespace gen {

void generateUiArt(const Context& ctx) {
  ui::drawFonts(ctx);
  ui::drawSplash(ctx);
  ui::drawHud(ctx);
  ui::drawBanners(ctx);
  ui::drawFaces(ctx);
  ui::drawMenus(ctx);
  ui::drawShop(ctx);
  ui::drawStory(ctx);
}

}  // namespace gen
