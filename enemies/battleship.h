// The battleship of stage 6: a ship 768 pixels long that sweeps through the
// field from waypoint to waypoint, its bow guns firing, while its bridge,
// keel, forward deck and two side sponsons fight with guns of their own.
// Losing a sponson opens its hangar: fighters launch from that side.
#pragma once

void registerBattleship();
