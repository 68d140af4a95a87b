// Ground vehicles and buildings: the crawler, the tank column, the depot, the
// siege tank and the hangar that releases a column of tanks when it falls.
#pragma once

void registerGroundVehicles();
