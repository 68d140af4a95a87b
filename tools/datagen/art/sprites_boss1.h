// The stage-1 boss's own look: its body and every part drawn to the size of
// the box it is hit with.
#pragma once

#include <cairo.h>

#include "assets/tables/enemy_types.h"

namespace gen::sprites {

// Paints the cell of w x h of a stage-1 boss type and returns true; false
// (nothing painted) for any other type.
bool paintStage1BossPart(cairo_t* cr, double w, double h, int type, int frame);

}  // namespace gen::sprites
