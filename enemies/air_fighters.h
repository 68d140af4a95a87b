// Air fighters of the catalogue (types 1, 3, 51, 52, 54, 66, 88, 102, 122,
// 124, 129): they fly in from above, weave, swoop or hover while firing
// bursts on their fire timer, and leave after a while.
#pragma once

void registerAirFighters();
