// The stage-3 boss, "the twin halberd", drawn part by part
// (sprites_boss3.cpp), and its silhouette for the boss name card.
#pragma once

#include <cairo.h>

#include "tools/datagen/art/sprites_enemy_look.h"

namespace gen::sprites {
// Paints a part of the stage-3 boss; false for any other type.
bool paintHalberdPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);
}  // namespace gen::sprites

namespace gen::ui {
// The halberd seen from above, centred on (cx, cy) within radius r.
void drawHalberd(cairo_t* cr, double cx, double cy, double r);
}  // namespace gen::ui
