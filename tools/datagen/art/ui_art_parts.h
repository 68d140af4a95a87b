// The pieces of the interface art, one function per group of pictures.
#pragma once

#include "tools/datagen/gen.h"

namespace gen::ui {

void drawFonts(const Context& ctx);
void drawSplash(const Context& ctx);
void drawHud(const Context& ctx);
void drawBanners(const Context& ctx);
void drawFaces(const Context& ctx);
void drawMenus(const Context& ctx);
void drawShop(const Context& ctx);
void drawStory(const Context& ctx);

}  // namespace gen::ui
