// The replay files of the save folder: reading, writing and the slot list of
// the replay screens, with the repair of missing and damaged slots. The
// format itself is in replay_record.h.
//
// Nothing here draws: what the player should be told comes back as a
// ReplayNotice, which the screen that asked shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/replay/replay_record.h"

inline constexpr int kReplaySlots = 9;      // slot 0 is the attract demo
inline constexpr int kReplayUserSlots = 8;  // slots 1..8

// A short message about a replay file, shown in bitmap font 1: line k at
// (16, 16 + 16 k), for `frames` frames. Lines are UTF-8 (ASCII and half-width
// katakana; convert with plat::sjis to draw). frames 0: nothing to show.
struct ReplayNotice {
  std::vector<std::string> lines;
  int frames = 0;
};

// "save\replay_NN.dat" for slot 0..8.
std::string replayPath(int slot);

struct ReplayReadResult {
  ReplayStatus status = ReplayStatus::missing;
  // A file that cannot be opened: "ﾖﾐｺﾐｼｯﾊﾟｲ" and the path, 60 frames. A wrong
  // tag or size: "ﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ", 60 frames. A bad check value has no notice
  // of its own: the load screen refuses such a replay without a word, and the
  // attract demo plays it unchecked.
  ReplayNotice notice;
};

// Reads a replay file given by its game path (a slot's, or any file inside
// the game folder). `record` holds the file's record when the status is ok or
// badChecksum, and the empty record otherwise.
ReplayReadResult readReplayFile(const std::string& sjisPath, ReplayRecord& record);
// The same for slot 0..8.
ReplayReadResult readReplay(int slot, ReplayRecord& record);

struct ReplayWriteResult {
  bool written = false;
  // When the file could not be written: "ﾖﾐｺﾐｼｯﾊﾟｲ" and the path, 60 frames.
  ReplayNotice notice;
};

// Fills the record's year, month and day from the local date, then writes the
// slot's file whole, crash-safely: a crash leaves the old file or the new one.
// The check value is written as the record holds it.
ReplayWriteResult writeReplay(int slot, ReplayRecord& record);

// One line of the replay screens' list.
struct ReplaySummary {
  std::string playerName = "****";
  int32_t score = 0, character = 0, gameMode = 0;
  int32_t year = 0, month = 0, day = 0;
  bool empty = false;  // the slot holds no run (the empty record)
};

struct ReplaySlots {
  std::array<ReplaySummary, kReplayUserSlots> slots;  // slots 1..8
  // One per damaged slot, in slot order: the path, "ﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ" and
  // "ｼﾝｷｻｸｾｲｼﾏｽ", 30 frames.
  std::vector<ReplayNotice> notices;
};

// Reads slots 1 to 8 for the replay screens. A missing file is created empty;
// a damaged one (wrong tag or size) is kept as "NAME.damaged" and replaced by
// an empty replay, with a notice. A file whose check value does not match is
// listed as it is (the load screen refuses it).
ReplaySlots buildReplaySummaries();
