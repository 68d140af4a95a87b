/*
 * Converts replay records to and from their file image and computes the check value.
 * forEachHeaderField fixes the order of the twenty integers after the name. encodeReplay,
 * decodeReplay and replayIsEmpty all walk it, so the offsets in the header's table hold for all
 * three. decodeReplay checks the tag and the size before copying anything, then compares the
 * stored check value with replayChecksum.
 */
#include "records/replay/replay_record.h"

#include <algorithm>
#include <cstring>

#include "records/le_bytes.h"

namespace {

constexpr int32_t kChecksumModulus = 1000000;
// The name starts at byte 16 and the integer fields at byte 24.
constexpr size_t kNameOffset = kReplayTagBytes;
constexpr size_t kFieldsOffset = kNameOffset + kReplayNameBytes;

// Visits the integers of the header in file order (offset 24 to 104).
template <class Record, class Visit>
void forEachHeaderField(Record& r, Visit&& visit) {
  visit(r.score);
  visit(r.character);
  visit(r.gameMode);
  for (auto& word : r.reserved) visit(word);
  visit(r.year);
  visit(r.month);
  visit(r.day);
  visit(r.checksum);
  visit(r.takeoverCount);
  for (auto& level : r.equipment) visit(level);
}

// C's % keeps the dividend's sign; the sum is taken in 64 bits so that no
// value of a hostile file can overflow it.
int32_t addToChecksum(int32_t c, int64_t v) { return static_cast<int32_t>((c + v) % kChecksumModulus); }

// Reads the first 14 bytes, so the caller must make sure the file is at least that long;
// decodeReplay does this by checking for 16 first.
bool tagMatches(std::span<const uint8_t> file) {
  // The zero-terminated text in the first 16 bytes must be exactly the tag:
  // its 13 characters and the terminator. The two bytes after it are padding.
  return std::equal(std::begin(kReplayTag), std::end(kReplayTag), file.begin(),
                    [](char want, uint8_t got) { return static_cast<uint8_t>(want) == got; });
}

}  // namespace

ReplayRecord emptyReplay() {
  ReplayRecord r;
  setReplayPlayerName(r, "****");
  return r;
}

bool replayIsEmpty(const ReplayRecord& record) {
  bool fieldsZero = true;
  // The checksum field is among the visited fields, so it must be 0 too.
  forEachHeaderField(record, [&](int32_t value) { fieldsZero = fieldsZero && value == 0; });
  return fieldsZero && replayPlayerName(record) == "****" &&
         std::all_of(record.inputLog.begin(), record.inputLog.end(), [](uint8_t b) { return b == 0; });
}

std::string replayPlayerName(const ReplayRecord& record) {
  const char* name = record.playerName;
  return std::string(name, std::find(name, name + kReplayNameBytes, '\0'));
}

void setReplayPlayerName(ReplayRecord& record, const std::string& name) {
  std::memset(record.playerName, 0, kReplayNameBytes);
  std::memcpy(record.playerName, name.data(), std::min(name.size(), kReplayNameBytes - 1));
}

int32_t replayChecksum(const ReplayRecord& r) {
  int32_t c = 0;
  for (int32_t v : {r.score, r.character, r.gameMode, r.takeoverCount}) c = addToChecksum(c, v);
  for (int32_t level : r.equipment) c = addToChecksum(c, level);
  // Signed cast: byte 200 counts as -56 and byte 0 as 0, so a zeroed log adds nothing.
  for (uint8_t byte : r.inputLog) c = addToChecksum(c, static_cast<int8_t>(byte));
  return c;
}

std::vector<uint8_t> encodeReplay(const ReplayRecord& record) {
  // Starts as 24 zero bytes, so the two bytes after the tag's terminator come out as 0.
  std::vector<uint8_t> file(kFieldsOffset, 0);
  std::memcpy(file.data(), kReplayTag, sizeof kReplayTag);
  std::memcpy(file.data() + kNameOffset, record.playerName, kReplayNameBytes);
  file.reserve(kReplayFileBytes);
  // Appends the twenty header integers, 80 bytes, which brings the file to 104 bytes before the
  // log.
  forEachHeaderField(record, [&](int32_t value) { putLe32(file, value); });
  file.insert(file.end(), record.inputLog.begin(), record.inputLog.end());
  return file;
}

ReplayStatus decodeReplay(std::span<const uint8_t> file, ReplayRecord& out) {
  // Reset first, so every early return leaves the empty record.
  out = emptyReplay();
  // The length needed for the tag is checked first, so tagMatches stays in range. The tag is
  // tested before the full length, so a short file with a wrong tag reports wrongTag.
  if (file.size() < kReplayTagBytes) return ReplayStatus::tooShort;
  if (!tagMatches(file)) return ReplayStatus::wrongTag;
  if (file.size() < kReplayFileBytes) return ReplayStatus::tooShort;
  if (file.size() > kReplayFileBytes) return ReplayStatus::tooLong;
  std::memcpy(out.playerName, file.data() + kNameOffset, kReplayNameBytes);
  out.playerName[kReplayNameBytes - 1] = '\0';  // a name is at most 7 characters
  Le32Reader reader(file.subspan(kFieldsOffset));
  forEachHeaderField(out, [&](int32_t& value) { value = reader.next(); });
  std::copy_n(file.begin() + kReplayHeaderBytes, kReplayLogBytes, out.inputLog.begin());
  // The check value is compared only once all fields and the log are in place, since it covers
  // both.
  return replayChecksum(out) == out.checksum ? ReplayStatus::ok : ReplayStatus::badChecksum;
}

static_assert(kFieldsOffset + 4 * (5 + kReplayReserved + 3 + kReplayEquipment) == kReplayHeaderBytes);
static_assert(kReplayFileBytes == 216104);
