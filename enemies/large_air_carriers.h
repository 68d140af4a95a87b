// Large air carriers of the catalogue (types 55, 91, 97, 103, 115, 131, and
// the hangar 42, which rides the ground): they come down from the top, hold a
// height for a while with their parts firing, then climb away. Some hold the
// screen (the camera stops) while they stay.
#pragma once

void registerLargeAirCarriers();
