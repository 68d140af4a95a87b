#include "platform/frame_harness.h"

#include <cstdio>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace {

std::FILE* traceFile = nullptr;

}  // namespace

namespace harness {

bool open(std::string& error) {
  close();
  const auto& path = host::state().options.traceFile;
  if (path.empty()) return true;
  traceFile = std::fopen(path.c_str(), "w");
  if (!traceFile) {
    error = "cannot write the trace file " + path;
    return false;
  }
  return true;
}

void close() {
  if (traceFile) std::fclose(traceFile);
  traceFile = nullptr;
}

void atFrameEnd(int frame) {
  for (const auto& [shotFrame, file] : host::state().options.shots) {
    if (shotFrame != frame) continue;
    SDL_Surface* shot = host::readPicture(SDL_Rect{0, 0, kScreenW, kScreenH});
    if (!shot || SDL_SaveBMP(shot, file.c_str()) != 0)
      std::fprintf(stderr, "cannot save the picture of frame %d to %s\n", frame, file.c_str());
    SDL_FreeSurface(shot);
  }
}

void traceExit() {
  if (!traceFile) return;
  std::fprintf(traceFile, "exit %d\n", framesPresented());
  std::fflush(traceFile);
}

}  // namespace harness

void trace(const std::string& line) {
  if (!traceFile) return;
  std::fprintf(traceFile, "%d %s\n", framesPresented(), line.c_str());
  std::fflush(traceFile);
}

}  // namespace plat
