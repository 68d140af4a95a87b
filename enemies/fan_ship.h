// The fan ship: a heavy craft that holds high up turning two fans of
// bullets in opposite senses from its nose, with a gun pod on each side,
// then leaves sideways and up.
#pragma once

void registerFanShip();
