// Reading and writing "save\window_mode.dat" (the codec is in window_mode.cpp).
#include "records/save_file_io.h"
#include "records/window_mode.h"

namespace {
constexpr const char* kWindowModePath = "save\\window_mode.dat";
}

bool readWindowMode() {
  std::vector<uint8_t> file;
  return readSaveFile(kWindowModePath, kWindowModeBytes, file) && decodeWindowMode(file);
}

void writeWindowMode(bool fullscreen) { writeSaveFile(kWindowModePath, encodeWindowMode(fullscreen)); }
