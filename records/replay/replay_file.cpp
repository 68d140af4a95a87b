// Reading and writing "save\replay_NN.dat" (the codec is in replay_record.cpp).
#include "records/replay/replay_file.h"

#include <cstdio>
#include <memory>

#include "assets/fixed_labels.h"
#include "platform/platform.h"
#include "records/replay/input_log.h"
#include "records/save_file_io.h"

namespace {

constexpr int kReadNoticeFrames = 60;
constexpr int kRepairNoticeFrames = 30;
using labels::kCannotOpen;
using labels::kCreatingNew;
using labels::kDamaged;

// Cannot-open notice: the label and the path on two lines, shown for 60 frames.
ReplayNotice cannotOpenNotice(const std::string& path) { return {{kCannotOpen, path}, kReadNoticeFrames}; }

// Only a wrong size or tag counts as damaged. ok and badChecksum decode a usable record, and
// missing is handled apart.
bool damaged(ReplayStatus status) {
  return status == ReplayStatus::tooShort || status == ReplayStatus::tooLong || status == ReplayStatus::wrongTag;
}

bool validSlot(int slot) { return slot >= 0 && slot < kReplaySlots; }

ReplaySummary summaryOf(const ReplayRecord& r) {
  return {replayPlayerName(r), r.score, r.character, r.gameMode, r.year, r.month, r.day, replayIsEmpty(r)};
}

bool writeRecordTo(const std::string& path, const ReplayRecord& record) {
  return writeSaveFile(path.c_str(), encodeReplay(record));
}

static_assert(kReplayLogBytes == kInputLogLength, "a replay carries the whole input log");

}  // namespace

// Slot 0 gives "save\replay_00.dat". An out-of-range slot still yields a path, which the
// cannot-open notice shows.
std::string replayPath(int slot) {
  char path[32];
  std::snprintf(path, sizeof path, "save\\replay_%02d.dat", slot);
  return path;
}

ReplayReadResult readReplayFile(const std::string& sjisPath, ReplayRecord& record) {
  std::vector<uint8_t> file;
  // An unreadable file leaves the record empty, as decodeReplay's failure verdicts do.
  if (!readSaveFile(sjisPath.c_str(), kReplayFileBytes, file)) {
    record = emptyReplay();
    return {ReplayStatus::missing, cannotOpenNotice(sjisPath)};
  }
  const ReplayStatus status = decodeReplay(file, record);
  // The damaged notice has one line and no path; ok and badChecksum come back with no notice.
  if (damaged(status)) return {status, {{kDamaged}, kReadNoticeFrames}};
  return {status, {}};
}

ReplayReadResult readReplay(int slot, ReplayRecord& record) {
  // An invalid slot returns missing without touching the disk.
  if (!validSlot(slot)) {
    record = emptyReplay();
    return {ReplayStatus::missing, cannotOpenNotice(replayPath(slot))};
  }
  return readReplayFile(replayPath(slot), record);
}

ReplayWriteResult writeReplay(int slot, ReplayRecord& record) {
  // The date is stored in the record even when the slot is invalid or the write fails, so after
  // this call the caller's record always carries today's date.
  const plat::DateTime today = plat::localDateTime();
  record.year = today.year;
  record.month = today.month;
  record.day = today.day;
  const std::string path = replayPath(slot);
  if (!validSlot(slot) || !writeRecordTo(path, record)) return {false, cannotOpenNotice(path)};
  return {true, {}};
}

ReplaySlots buildReplaySummaries() {
  ReplaySlots out;
  // One heap record of about 216 KB is reused for all eight slots; decodeReplay resets it on each
  // read.
  auto record = std::make_unique<ReplayRecord>();
  for (int slot = 1; slot <= kReplayUserSlots; ++slot) {
    const std::string path = replayPath(slot);
    std::vector<uint8_t> file;
    ReplayStatus status = ReplayStatus::missing;
    // status stays missing when the file cannot be read.
    if (readSaveFile(path.c_str(), kReplayFileBytes, file)) status = decodeReplay(file, *record);
    // A file with a bad check value skips this branch and is listed from what was read.
    if (status == ReplayStatus::missing || damaged(status)) {
      if (damaged(status)) {
        out.notices.push_back({{path, kDamaged, kCreatingNew}, kRepairNoticeFrames});
        keepDamagedSaveFile(path.c_str());
      }
      *record = emptyReplay();
      // An empty replay has no date; the screens show the slot as empty.
      writeRecordTo(path, *record);
    }
    // slots[0] holds slot 1.
    out.slots[slot - 1] = summaryOf(*record);
  }
  return out;
}
