// The dreadnought of stage 5: a huge tank that rises from below, hunts the
// ship across the top of the screen, then stops the camera and fights with
// its own guns; a domed front turret, a twin-barrelled main gun and a
// missile tower with a radar ride on its deck, and it scatters mines as it
// breaks up.
#pragma once

void registerDreadnought();
