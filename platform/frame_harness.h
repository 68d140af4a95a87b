// The test harness's hooks: the --trace file, the --shot pictures and the
// --frame-times file.
#pragma once

#include <string>

namespace plat::harness {

// Opens the trace file (if any). false with a message on failure.
bool open(std::string& error);
void close();
// Called by presentPicture before frame end `frame` (counted from 0) is shown.
void atFrameEnd(int frame);
// --frame-times: the frame just presented has done its work, and the next
// frame's work begins (after the pacing wait). Each frame writes a line
// "FRAME WALL_MS CPU_MS": the milliseconds of work on the clock, and the
// processor time the whole process spent meanwhile (the figure that holds
// on a machine shared with other work).
void frameWorkDone();
void frameWorkStarts();
// Writes the trace's last line, "exit FRAME".
void traceExit();

}  // namespace plat::harness
