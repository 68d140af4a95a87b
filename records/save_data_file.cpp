// Reading and writing "save\config_v111.dat" (the codec is in save_data.cpp).
#include "records/file_notice.h"
#include "records/save_data.h"
#include "records/save_file_io.h"

namespace {

constexpr const char* kSaveDataPath = "save\\config_v111.dat";
constexpr int kNoticeFrames = 60;

// The new record is written at once, so the next start finds a valid file.
void replaceWithDefaults(const char* reason) {
  showFileNotice(reason, "CREATE A NEW FILE", kNoticeFrames);
  saveData = defaultSaveData();
  writeSaveData();
}

}  // namespace

void loadSaveData() {
  std::vector<uint8_t> file;
  // The limit is the 424 bytes plus the longest check text; readSaveFile reads one byte beyond it.
  if (!readSaveFile(kSaveDataPath, kSaveDataBytes + kCheckTextMaxBytes, file)) {
    replaceWithDefaults("GAMEDATA FILE NOT FOUND");
  } else if (!decodeSaveData(file, saveData)) {
    // Must come before replaceWithDefaults, whose write takes over the same path.
    keepDamagedSaveFile(kSaveDataPath);
    replaceWithDefaults("GAMEDATA FILE IS CORRUPTED");
  }
}

void writeSaveData() {
  saveData.checksum = saveDataChecksum(saveData);
  writeSaveFile(kSaveDataPath, encodeSaveData(saveData));
}
