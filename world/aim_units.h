// The angle units of a slope: atan(r) in units of 1/1024 turn, truncated
// toward zero, exactly as the library's atan gives them.
#pragma once

// (int)(atan(r) * 162.974661726101), the heart of aimAngle. Answers from a
// table of the ratios where the result steps up, found with the library's
// atan itself at first use, and falls back to atan wherever the table could
// be in doubt (within a hair of a step, far out, or not a number), so it
// returns the same value for every r.
int atanUnits(double r);
// The same through the library's atan on every call: the reference.
int atanUnitsDirect(double r);
