// The warship of stage 3: it takes the screen with talk and warnings, then
// weaves over the ship. A bow turret with its recoiling gun, a stern pod
// that sows drone mines and a side battery under an armour plate fight for
// it; once the battery falls the warship itself opens and answers with
// great waves of 128 bullets.
#pragma once

void registerWarship();
