#include "enemies/armoured_ground_carriers.h"

#include "enemies/ground_emplacements.h"
#include "enemies/root_catalogue.h"

// The carriers move and fire like the other ground enemies; what sets them
// apart (armour parts, a short drive before they stop) is catalogue data, and
// the ground programme strips their armour as the parts fall.
void registerArmouredGroundCarriers() {
  for (const RootEntry& r : rootCatalogue())
    if (r.family == Family::ArmouredCarrier) registerProgramme(r.type, kGroundEnemy);
}
