// The list of enemy families. The game library is a static archive, so a
// family file is only linked in when something calls into it: each family
// therefore exports one registration function, called from here. Add one
// line per family file.
#include "enemies/armoured_carrier.h"
#include "enemies/armoured_guns.h"
#include "enemies/battleship.h"
#include "enemies/behaviour_table.h"
#include "enemies/crusher.h"
#include "enemies/dreadnought.h"
#include "enemies/escort_leader.h"
#include "enemies/fan_ship.h"
#include "enemies/fortress.h"
#include "enemies/ground_turret.h"
#include "enemies/ground_vehicles.h"
#include "enemies/gunship.h"
#include "enemies/interceptor.h"
#include "enemies/lancer.h"
#include "enemies/large_aircraft.h"
#include "enemies/mine_layer.h"
#include "enemies/missile_carrier.h"
#include "enemies/orbiter.h"
#include "enemies/projectiles.h"
#include "enemies/road_convoy.h"
#include "enemies/snake.h"
#include "enemies/spinner.h"
#include "enemies/spinning_core.h"
#include "enemies/sprinkler.h"
#include "enemies/twin_spiral.h"
#include "enemies/warship.h"
#include "enemies/weaving_squadron.h"
#include "enemies/wing_gunner.h"

void registerAllBehaviours() {
  static bool done = false;
  if (done) return;
  done = true;
  registerProjectileBehaviours();
  registerWeavingSquadron();
  registerGroundTurret();
  registerArmouredCarrier();
  registerRoadConvoy();
  registerGroundVehicles();
  registerFortress();
  registerArmouredGuns();
  registerOrbiter();
  registerLargeAircraft();
  registerEscortLeader();
  registerDreadnought();
  registerBattleship();
  registerInterceptor();
  registerCrusher();
  registerWarship();
  registerSpinningCore();
  registerSnake();
  registerSpinner();
  registerGunship();
  registerTwinSpiral();
  registerLancer();
  registerMineLayer();
  registerMissileCarrier();
  registerSprinkler();
  registerWingGunner();
  registerFanShip();
}
