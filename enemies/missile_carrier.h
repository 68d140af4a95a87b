// The missile carrier: an armoured craft that follows the ship launching
// pairs of missiles, shielded by the turret on its back, and finally rams
// along its heading.
#pragma once

void registerMissileCarrier();
