// The test harness's hooks: the --trace file and the --shot pictures.
#pragma once

#include <string>

namespace plat::harness {

// Opens the trace file (if any). false with a message on failure.
bool open(std::string& error);
void close();
// Called by presentPicture before frame end `frame` (counted from 0) is shown.
void atFrameEnd(int frame);
// Writes the trace's last line, "exit FRAME".
void traceExit();

}  // namespace plat::harness
