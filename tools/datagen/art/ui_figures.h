// Figures drawn in several pictures: the six pilots (and their foe) as
// busts with expressions, and the silhouettes of the enemy machines.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/datagen/art/ui_draw.h"

namespace gen::ui {

enum class Hair { Spiky, Long, Short, TwinTails, Bob, Swept };
enum class Gear { None, Goggles, Ribbon, Cap, Visor, Flower, Crown };
// A mark on the face that tells one pilot from another at a glance.
enum class Mark { None, Freckles, Plaster, Scar, Smudge, Tattoo };

// The shape of a face and a frame: what age, size and manner show in.
struct Build {
  double faceW;       // face width (1 = the standard face)
  double chin;        // chin: 0 round, above 0 pointed, below 0 square
  double eyeW, eyeH;  // eye size (1 = standard; young faces have large eyes)
  double eyeY;        // eye line, in head heights below the standard one
  double lids;        // 0 open; toward 1 heavy, half-closed upper lids
  double brow;        // brow thickness (1 = standard)
  double shoulders;   // shoulder width (1 = standard)
  Mark mark;
  double size = 1.0;     // how big the figure stands in a portrait (1 = standard)
  int portraitMood = 1;  // the mood of the select portrait (a Mood, Smile by default)
};

struct Look {
  const char* name;  // in ASCII, for captions
  Rgb hair, eyes, skin, outfit, accent;
  Hair hairStyle;
  Gear gear;
  Build build;
};

// The characters by id (0 ﾉｰｸﾝﾃﾞｨ, 1 ﾂｸﾕ, 2 ｺﾛｽｹ, 3 ﾏﾘﾃﾞｨ, 4 ﾘｸﾞﾘｸﾞ, 5 ﾏﾋﾅ),
// then the foe who waits at the end (6).
inline constexpr int kLooks = 7;
const Look& look(int id);

enum class Mood { Calm, Smile, Fierce, Shocked };

// A head-and-shoulders figure: head centred at (cx, cy) with head height h.
void drawBust(cairo_t* cr, double cx, double cy, double h, const Look& who, Mood mood);

// An enemy machine seen from above, centred at (cx, cy), about 2r across.
void drawMachine(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed);
// The stage-2 boss, the iron strider, seen from above: a torso on four
// bent legs with a blade at each shoulder, about 2r across.
void drawStrider(cairo_t* cr, double cx, double cy, double r);
// The stage-4 boss, the storm bastion: a crenellated keep with its spire,
// turrets on a rail, a shield plate and a ring of pods; and its spire torn
// free, on a swept wing with a tail fin (ui_bastion.cpp). About 2r across.
void drawBastion(cairo_t* cr, double cx, double cy, double r);
void drawBastionSpire(cairo_t* cr, double cx, double cy, double r);
// The stage-5 boss, the pale seraph: a spire under a halo with a pod and
// its mine on each feathered pylon (sprites_boss5.cpp).
void drawSeraph(cairo_t* cr, double cx, double cy, double r);
// The last boss, the hollow king: a crowned core over its hull and
// carapace, a wing cannon at each side (sprites_boss6.cpp).
void drawHollowKing(cairo_t* cr, double cx, double cy, double r);

enum class Sky { Night, Dusk, Dawn };
// A fen landscape of w x h: sky, moon or sun, far hills and towers, still
// water with reflections from `horizon` down and reeds in front.
void fen(cairo_t* cr, double w, double h, double horizon, Sky sky, std::uint32_t seed);
// A small fighter silhouette heading up, for skies.
void fighter(cairo_t* cr, double x, double y, double s, Rgb c);

}  // namespace gen::ui
