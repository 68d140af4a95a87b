// The stage-4 boss's own look: the storm bastion and its parts.
#pragma once

#include <cairo.h>

#include "tools/datagen/art/sprites_enemy_look.h"

namespace gen::sprites {

// Paints the cell of w x h of a stage-4 boss type and returns true; false
// (nothing painted) for any other type.
bool paintStage4BossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);

}  // namespace gen::sprites
