/*
 * Encodes, decodes and checksums the settings record as 106 little-endian int32 words followed by
 * the check value's text. One visiting template lists the fields in file order, so the encoder,
 * the decoder and the checksum walk the same sequence, and a field's position in it is its word
 * index. The decoder fills a fresh record and hands it to the caller only after the stored check
 * matches.
 */
#include "records/save_data.h"

#include <algorithm>
#include <iterator>

#include "records/check_text.h"
#include "records/le_bytes.h"

SaveData saveData;

namespace {

constexpr int kSaveWords = kSaveDataBytes / 4;
// Words 8..31 (scoreTableSetting onwards and the reserved area) are outside the check.
constexpr bool checkCovers(int word) { return word < 8 || word >= 32; }

// Visits the 106 integers of the record in file order.
template <class Record, class Visit>
void forEachWord(Record& d, Visit&& visit) {
  visit(d.storyEnabled);
  visit(d.adultSetting);
  visit(d.seVolumeSetting);
  visit(d.bgmVolumeSetting);
  visit(d.effectSetting);
  visit(d.enemyScoreSetting);
  visit(d.enemyGaugeSetting);
  visit(d.screenshotSetting);
  visit(d.scoreTableSetting);
  visit(d.stageSelectSetting);
  visit(d.windowSizeSetting);
  for (auto& word : d.reserved) visit(word);
  visit(d.playFrames);
  visit(d.playHours);
  for (auto& count : d.playCount) visit(count);
  for (auto& flag : d.unlockFlags) visit(flag);
}

}  // namespace

SaveData defaultSaveData() {
  SaveData d;
  d.storyEnabled = 1;
  d.adultSetting = 0;  // this edition has no adult content
  d.seVolumeSetting = 224;
  d.bgmVolumeSetting = 224;
  d.effectSetting = 1;
  d.windowSizeSetting = 3;
  return d;
}

void resetSettings(SaveData& data) {
  // Everything from playFrames on, and checksum, is copied back, so only the first 32 words
  // change.
  SaveData reset = defaultSaveData();
  reset.playFrames = data.playFrames;
  reset.playHours = data.playHours;
  std::copy(std::begin(data.playCount), std::end(data.playCount), reset.playCount);
  std::copy(std::begin(data.unlockFlags), std::end(data.unlockFlags), reset.unlockFlags);
  reset.checksum = data.checksum;
  data = reset;
}

double windowSizeFactor(int32_t windowSizeSetting) {
  constexpr double kFactors[8] = {1.0, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
  return kFactors[std::clamp(windowSizeSetting, 0, 7)];
}

int32_t saveDataChecksum(const SaveData& data) {
  uint32_t sum = 0;  // unsigned: the sum wraps at 32 bits
  int word = 0;
  forEachWord(data, [&](int32_t value) {
    // Example: the defaults (story 1, volumes 224 and 224, effects 1, window size 3) sum to 450;
    // window size adds nothing because word 10 is outside the check.
    if (checkCovers(word)) sum += static_cast<uint32_t>(value);
    ++word;
  });
  return static_cast<int32_t>(sum);
}

std::vector<uint8_t> encodeSaveData(const SaveData& data) {
  std::vector<uint8_t> file;
  // 11 extra bytes leave room for the longest check text.
  file.reserve(kSaveDataBytes + 11);
  forEachWord(data, [&](int32_t value) { putLe32(file, value); });
  appendCheckText(file, saveDataChecksum(data));
  return file;
}

bool decodeSaveData(std::span<const uint8_t> file, SaveData& out) {
  std::span<const uint8_t> body;
  int32_t stored = 0;
  if (!splitCheckedFile(file, kSaveDataBytes, body, stored)) return false;
  // A local record, so `out` stays untouched when the check fails.
  SaveData read;
  Le32Reader reader(body);
  forEachWord(read, [&](int32_t& value) { value = reader.next(); });
  if (saveDataChecksum(read) != stored) return false;
  read.checksum = stored;
  out = read;
  return true;
}

// 11 + 21 + 2 + 8 + 64 = 106 words = 424 / 4, so adding a field without resizing the file fails to
// compile.
static_assert(kSaveWords == 11 + kSaveReservedInts + 2 + kPlayCountSlots + kUnlockFlags);
