// The rising crusher of stage 3: a press machine that shoots up from below
// the screen past the top and sinks slowly back over it, its two jaws
// snapping open and shut. It has no gun of its own; small guns ride on its
// jaws and on the piston under its engine, and a heavier one on its brow
// shields it.
#pragma once

void registerCrusher();
