// The large aircraft: it takes the screen with talk and warning banners,
// and its hull (nose, two wings with swaying arms and guns) fires once it
// has settled.
#pragma once

void registerLargeAircraft();
