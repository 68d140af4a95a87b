// How each enemy type is drawn: its body plan and the colours of the sheet
// it lives on. Enemies face down (toward the player) at angle 0.
#pragma once

#include <cairo.h>

#include "tools/datagen/common/palette.h"

namespace gen::sprites {

enum class Body {
  Fighter,   // small air fighter
  Gunship,   // larger air craft with engine pods
  Turret,    // ground turret or bunker
  Tank,      // tracked ground vehicle
  Barrel,    // a gun on a mount, pointing along the cell's long side
  Pod,       // armoured capsule with a glowing eye
  Carrier,   // long air fortress
  Core,      // boss body: layered armour around a big core
  Wing,      // armour plate or arm of a large enemy
  Missile,   // thrown bomb or missile
  Mine,      // spiked floating mine
};

struct Colours {
  pal::Rgb hull, accent, glow;
};

// The body plan of an enemy type (Pod for types without an entry).
Body bodyOf(int type);

// The colours of the common sheet (stage 0) or of a stage's sheets.
Colours coloursOf(int stageId);

// Paints one enemy cell of w x h, animation frame `frame`.
void paintEnemy(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);

}  // namespace gen::sprites
