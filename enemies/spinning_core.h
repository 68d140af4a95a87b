// The spinning core of stage 4: a scripted event. The core cannot be hurt;
// it talks, sends out three pods that circle it firing while it spins up,
// reverses and slows, then calls them back and lets go of its shell, which
// fights on with its gun until it is destroyed or leaves.
#pragma once

void registerSpinningCore();
