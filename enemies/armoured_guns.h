// Armoured ground vehicles of stage 2 whose turrets shield them: the
// armoured gun, the twin-barrel battery and the troop carrier.
#pragma once

void registerArmouredGuns();
