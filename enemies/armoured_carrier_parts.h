// What the armoured carrier and its parts share (see armoured_carrier.h).
#pragma once

// Rows and programmes of the parts, types 36..41.
void registerArmouredCarrierParts();
