// Reading and writing "save\key.dat" (the codec is in key_config.cpp).
#include "records/key_config.h"
#include "records/save_file_io.h"

namespace {
constexpr const char* kKeyConfigPath = "save\\key.dat";
}

void readKeyConfig() {
  std::vector<uint8_t> file;
  const bool found = readSaveFile(kKeyConfigPath, kKeyConfigBytes, file);
  // A readable file that decodes keeps its values. A file that was read but is short is kept aside
  // as damaged before the defaults replace it.
  if (found && decodeKeyConfig(file, keyConfig)) return;
  if (found) keepDamagedSaveFile(kKeyConfigPath);
  setDefaultKeyConfig(keyConfig);
  // Writing the defaults at once lets the next start find a valid file.
  writeKeyConfig();
}

void writeKeyConfig() { writeSaveFile(kKeyConfigPath, encodeKeyConfig(keyConfig)); }
