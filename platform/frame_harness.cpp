/*
 * Writes the harness's outputs: a trace file whose lines begin with the count of presented frames,
 * one timing line per frame, and BMP pictures of chosen frames. open closes any earlier files
 * first. If the second file fails to open, it closes the first as well, so no half-open state
 * remains. The timing hooks work as a pair: frameWorkStarts stamps the wall and processor clocks,
 * and frameWorkDone writes the time since that stamp. Each hook does nothing while its file is
 * closed.
 */
#include "platform/frame_harness.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace {

// Null when no trace was asked for, so trace and traceExit return at once.
std::FILE* traceFile = nullptr;
// --frame-times: the file, and when the work of the frame now running began.
std::FILE* frameTimesFile = nullptr;
std::chrono::steady_clock::time_point workStart;
// std::clock counts processor time of the whole process, not of this thread.
std::clock_t workStartCpu = 0;

}  // namespace

namespace harness {

bool open(std::string& error) {
  close();
  const auto& path = host::state().options.traceFile;
  if (!path.empty() && !(traceFile = std::fopen(path.c_str(), "w"))) {
    error = "cannot write the trace file " + path;
    return false;
  }
  const auto& timesPath = host::state().options.frameTimesFile;
  if (!timesPath.empty() && !(frameTimesFile = std::fopen(timesPath.c_str(), "w"))) {
    error = "cannot write the frame times file " + timesPath;
    close();
    return false;
  }
  // Stamps the clocks now, so the first frame's work is measured from the opening rather than from
  // a default time point.
  frameWorkStarts();
  return true;
}

void close() {
  if (traceFile) std::fclose(traceFile);
  traceFile = nullptr;
  if (frameTimesFile) std::fclose(frameTimesFile);
  frameTimesFile = nullptr;
}

void frameWorkDone() {
  if (!frameTimesFile) return;
  const std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - workStart;
  // Converts clock ticks to milliseconds, e.g. 1700 ticks at CLOCKS_PER_SEC 1000000 give 1.7 ms.
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - workStartCpu) / CLOCKS_PER_SEC;
  std::fprintf(frameTimesFile, "%d %.3f %.3f\n", framesPresented() - 1, work.count(), cpuMs);
}

void frameWorkStarts() {
  if (!frameTimesFile) return;
  workStart = std::chrono::steady_clock::now();
  workStartCpu = std::clock();
}

void atFrameEnd(int frame) {
  for (const auto& [shotFrame, file] : host::state().options.shots) {
    if (shotFrame != frame) continue;
    // Every --shot entry naming this frame saves its own copy of the whole picture, so two entries
    // for one frame read the picture twice.
    SDL_Surface* shot = host::readPicture(SDL_Rect{0, 0, kScreenW, kScreenH});
    if (!shot || SDL_SaveBMP(shot, file.c_str()) != 0)
      std::fprintf(stderr, "cannot save the picture of frame %d to %s\n", frame, file.c_str());
    // SDL_FreeSurface does nothing with null, so a failed read needs no separate branch.
    SDL_FreeSurface(shot);
  }
}

void traceExit() {
  if (!traceFile) return;
  std::fprintf(traceFile, "exit %d\n", framesPresented());
  // Flushed at once, so the line is on disk even if the process ends right after.
  std::fflush(traceFile);
}

}  // namespace harness

void trace(const std::string& line) {
  if (!traceFile) return;
  std::fprintf(traceFile, "%d %s\n", framesPresented(), line.c_str());
  // Flushed per line, so a trace cut short still holds every line written before the end.
  std::fflush(traceFile);
}

}  // namespace plat
