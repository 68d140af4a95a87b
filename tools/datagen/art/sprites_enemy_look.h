// How each enemy type is drawn: its body plan and the colours of the sheet
// it lives on. Enemies face down (toward the player) at angle 0.
#pragma once

#include <cairo.h>

#include <span>

#include "assets/tables/enemy_types.h"
#include "tools/datagen/common/palette.h"

namespace gen::sprites {

// The body plans of the enemy types table.
using Body = BodyPlan;

struct Colours {
  pal::Rgb hull, accent, glow;
};

// The body plan of an enemy type (Pod for types the table does not hold).
Body bodyOf(int type);

// The colours of the common sheet (stage 0) or of a stage's sheets.
Colours coloursOf(int stageId);

// Paints a boss or boss part drawn as its own machine (sprites_bosses.cpp);
// false for the types drawn by their body plan.
bool paintBossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);
// The stage-5 and stage-6 bosses and their parts (sprites_boss5.cpp,
// sprites_boss6.cpp): true when `type` is one of theirs and was painted.
bool paintStage5BossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);
bool paintStage6BossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);

// A boss part's painter: one cell of w x h, animation frame `frame`.
using PartPainter = void (*)(cairo_t* cr, double w, double h, int frame, const Colours& colours);
struct PartLook {
  int type;
  PartPainter paint;
};
// Paints `type` with its painter among `looks` and returns true; false
// (nothing painted) when `looks` has none for it.
bool paintListedPart(std::span<const PartLook> looks, cairo_t* cr, double w, double h, int type, int frame,
                     const Colours& colours);

// Paints one enemy cell of w x h, animation frame `frame`.
void paintEnemy(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours);

}  // namespace gen::sprites
