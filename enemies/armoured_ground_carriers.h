// Armoured ground carriers of the catalogue (types 27, 29, 32, 43, 110):
// heavy ground enemies that cannot be hurt (hitClass 1) while their armour
// parts live and become shootable (hitClass 2) once the parts are gone.
#pragma once

void registerArmouredGroundCarriers();
