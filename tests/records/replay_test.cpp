// Replay files: the byte layout, the check value, hostile and damaged files,
// and the slot list's repair of missing and damaged slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/le_bytes.h"
#include "records/replay/replay_file.h"
#include "records/replay/replay_record.h"
#include "tests/platform/temp_game_folder.h"

namespace {

// A run as the save screen would fill it: every header field different, and
// a log with positive and negative (>= 128) bytes.
std::unique_ptr<ReplayRecord> sampleRun() {
  // Every header field differs and the log mixes bytes below and above 127, with 0x80 in the very
  // last byte, so layout, signed summing and the log's end all show. The checksum is set last so
  // the run decodes as ok.
  auto r = std::make_unique<ReplayRecord>();
  setReplayPlayerName(*r, "ARISA");
  r->score = 1234567;
  r->character = 3;
  r->gameMode = 5;
  r->year = 2024;
  r->month = 11;
  r->day = 30;
  r->takeoverCount = 2;
  for (int i = 0; i < kReplayEquipment; ++i) r->equipment[i] = i + 1;
  for (size_t f = 33; f < 9000; ++f) r->inputLog[f] = static_cast<uint8_t>((f * 7) % 160);
  r->inputLog[kReplayLogBytes - 1] = 0x80;
  r->checksum = replayChecksum(*r);
  return r;
}

std::string bytesAt(const std::vector<uint8_t>& file, size_t at, size_t n) {
  return std::string(file.begin() + at, file.begin() + at + n);
}

TEST(ReplayFormat, FieldsSitAtTheirOffsetsAndReadBackUnchanged) {
  const auto run = sampleRun();
  const std::vector<uint8_t> file = encodeReplay(*run);
  // The file holds a 104-byte header followed by the input log, which fills the rest.
  ASSERT_EQ(file.size(), 216104u);
  EXPECT_EQ(bytesAt(file, 0, 16), std::string("velkaro04v120\0\0\0", 16));
  EXPECT_EQ(bytesAt(file, 16, 8), std::string("ARISA\0\0\0", 8));
  // After the 16-byte tag and the 8-byte name at 16 come int32 words: score 24, character 28, mode
  // 32, two zero words, year 44, month 48, day 52, checksum 56, takeover count 60, and equipment
  // from 64 to 100.
  const std::pair<size_t, int32_t> words[] = {
      {24, 1234567},       {28, 3}, {32, 5}, {36, 0},  {40, 0}, {44, 2024}, {48, 11}, {52, 30},
      {56, run->checksum}, {60, 2}, {64, 1}, {100, 10}};
  for (const auto& [offset, value] : words) EXPECT_EQ(getLe32(file, offset), value) << "offset " << offset;
  // Log byte f sits at file offset 104 + f.
  EXPECT_EQ(file[104 + 40], (40 * 7) % 160);
  EXPECT_EQ(file.back(), 0x80);

  auto back = std::make_unique<ReplayRecord>();
  ASSERT_EQ(decodeReplay(file, *back), ReplayStatus::ok);
  EXPECT_EQ(replayPlayerName(*back), "ARISA");
  EXPECT_EQ(encodeReplay(*back), file);
}

TEST(ReplayFormat, ChecksumSumsScoreModeEquipmentAndSignedLogBytesModuloAMillion) {
  struct Case {
    const char* what;
    void (*fill)(ReplayRecord&);
    int32_t expected;
  } cases[] = {
      {"empty slot", [](ReplayRecord&) {}, 0},
      {"header values",
       [](ReplayRecord& r) {
         r.score = 1000005;  // 5 after the modulus
         r.character = 6;
         r.gameMode = 8;
         r.takeoverCount = 1;
         r.equipment[9] = 100;
       },
       5 + 6 + 8 + 1 + 100},
      {"date, name and reserved are not covered",
       [](ReplayRecord& r) {
         r.year = 2024;
         r.month = 5;
         r.day = 6;
         r.reserved[1] = 77;
         setReplayPlayerName(r, "ZZZ");
       },
       0},
      {"log bytes are signed",
       [](ReplayRecord& r) {
         r.inputLog[40] = 0xFF;  // -1
         r.inputLog[41] = 0x80;  // -128
         r.inputLog[42] = 20;
       },
       -109},
      {"a negative sum keeps its sign through the modulus", [](ReplayRecord& r) { r.score = -2500001; }, -500001},
      {"extreme values do not overflow",
       [](ReplayRecord& r) {
         r.score = 2147483647;      // 483647
         r.character = 2147483647;  // 483647 + 2147483647 = 2147967294
       },
       967294},
  };
  // Each case starts from the empty replay, whose checksum is 0, so the expected value is just
  // what the case adds.
  for (const Case& c : cases) {
    auto r = std::make_unique<ReplayRecord>(emptyReplay());
    c.fill(*r);
    EXPECT_EQ(replayChecksum(*r), c.expected) << c.what;
  }
  // Every log byte counts, up to the last one.
  auto r = std::make_unique<ReplayRecord>(emptyReplay());
  r->inputLog.fill(100);  // 21,600,000
  EXPECT_EQ(replayChecksum(*r), 600000);
}

TEST(ReplayFormat, DamagedAndEditedFilesAreTold) {
  const auto run = sampleRun();
  const std::vector<uint8_t> good = encodeReplay(*run);
  auto edited = [&](size_t at, uint8_t byte) {
    std::vector<uint8_t> f = good;
    f[at] = byte;
    return f;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  std::vector<uint8_t> otherTag = good;
  // Thirteen tag characters are overwritten with another string of the same length, keeping the
  // terminator at byte 13.
  std::copy_n("velkaro04v110", 13, otherTag.begin());

  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    ReplayStatus status;
  } cases[] = {
      {"empty file", {}, ReplayStatus::tooShort},
      {"tag cut short", cut(10), ReplayStatus::tooShort},
      {"header only", cut(104), ReplayStatus::tooShort},
      {"one byte short", cut(216103), ReplayStatus::tooShort},
      {"one byte long", longer, ReplayStatus::tooLong},
      {"older version tag", otherTag, ReplayStatus::wrongTag},
      {"tag without its terminator", edited(13, 'X'), ReplayStatus::wrongTag},
      {"garbage", std::vector<uint8_t>(216104, 0xFF), ReplayStatus::wrongTag},
      {"padding after the tag is not looked at", edited(15, 'p'), ReplayStatus::ok},
      {"edited score", edited(24, good[24] ^ 1), ReplayStatus::badChecksum},
      {"edited mode", edited(32, 1), ReplayStatus::badChecksum},
      {"edited check value", edited(56, good[56] ^ 4), ReplayStatus::badChecksum},
      {"edited equipment", edited(100, 0), ReplayStatus::badChecksum},
      {"edited input", edited(104 + 5000, good[104 + 5000] ^ 16), ReplayStatus::badChecksum},
      {"renamed", edited(16, 'B'), ReplayStatus::ok},
      {"redated", edited(52, 1), ReplayStatus::ok},
  };
  // Any length but 216104 fails on size first. The tag check covers bytes 0 to 13, the characters
  // and their terminator, but not bytes 14 and 15. The checksum covers score, mode, equipment, log
  // and the stored check value, while name and date edits still read as ok.
  for (const Case& c : cases) {
    auto out = std::make_unique<ReplayRecord>();
    setReplayPlayerName(*out, "stale");
    out->score = 99;
    EXPECT_EQ(decodeReplay(c.file, *out), c.status) << c.what;
    // badChecksum still fills the record from the file; only size and tag failures reset it to the
    // empty replay, whose name is ****.
    const bool read = c.status == ReplayStatus::ok || c.status == ReplayStatus::badChecksum;
    // A damaged file leaves the empty replay, never a mix of old and new.
    EXPECT_EQ(out->score, read ? getLe32(c.file, 24) : 0) << c.what;
    if (!read) {
      EXPECT_EQ(replayPlayerName(*out), "****") << c.what;
    }
  }
}

TEST(ReplayFormat, NamesAreCutToSevenCharactersAndAlwaysTerminated) {
  auto r = std::make_unique<ReplayRecord>();
  // Seven characters plus a terminator fill the 8-byte name field.
  setReplayPlayerName(*r, "LONGNAME99");
  EXPECT_EQ(replayPlayerName(*r), "LONGNAM");
  std::vector<uint8_t> file = encodeReplay(*r);
  for (size_t i = 16; i < 24; ++i) file[i] = 'Q';  // no terminator in the file
  // Decoding forces the eighth byte to zero, so eight Q bytes read back as seven.
  ASSERT_EQ(decodeReplay(file, *r), ReplayStatus::ok);
  EXPECT_EQ(replayPlayerName(*r), "QQQQQQQ");
}

// Runs each test in a fresh headless game folder. relative builds the on-disk name with a fixed 0
// before the slot, which gives two digits for slots 0 to 9.
class ReplayFiles : public platform_test::HeadlessTest {
 protected:
  void writeBytes(int slot, const std::vector<uint8_t>& bytes) const {
    folder.write(relative(slot), std::string(bytes.begin(), bytes.end()));
  }
  std::vector<uint8_t> readBytes(const std::string& relative) const {
    const std::string s = folder.read(relative);
    return std::vector<uint8_t>(s.begin(), s.end());
  }
  static std::string relative(int slot) { return "save/replay_0" + std::to_string(slot) + ".dat"; }
  bool exists(const std::string& relative) const { return std::filesystem::exists(folder.path(relative)); }
};

TEST_F(ReplayFiles, AWrittenRunReadsBackWithTodaysDate) {
  auto run = sampleRun();
  // writeReplay stamps today's date into the caller's record as well as the file, which is why
  // run->year is checked.
  const ReplayWriteResult w = writeReplay(4, *run);
  EXPECT_TRUE(w.written);
  EXPECT_EQ(w.notice.frames, 0);
  const plat::DateTime today = plat::localDateTime();
  EXPECT_EQ(run->year, today.year);
  auto back = std::make_unique<ReplayRecord>();
  const ReplayReadResult r = readReplay(4, *back);
  EXPECT_EQ(r.status, ReplayStatus::ok);
  EXPECT_EQ(r.notice.frames, 0);
  EXPECT_EQ(back->year, today.year);
  EXPECT_EQ(back->month, today.month);
  EXPECT_EQ(back->day, today.day);
  EXPECT_EQ(back->score, run->score);
  EXPECT_EQ(back->inputLog, run->inputLog);
  // replayPath gives the backslash form that notices show, while the test reaches the file through
  // its slash path in the folder.
  EXPECT_EQ(replayPath(4), "save\\replay_04.dat");
  EXPECT_EQ(readBytes(relative(4)).size(), kReplayFileBytes);
}

TEST_F(ReplayFiles, ReadingTellsWhatIsWrongAndGivesTheEmptyReplay) {
  const auto run = sampleRun();
  const std::vector<uint8_t> good = encodeReplay(*run);
  std::vector<uint8_t> edited = good;
  edited[24] ^= 2;  // the score
  writeBytes(1, edited);
  writeBytes(2, std::vector<uint8_t>(16, 'x'));
  writeBytes(3, std::vector<uint8_t>(good.begin(), good.begin() + 5000));

  struct Case {
    int slot;
    ReplayStatus status;
    std::vector<std::string> lines;
    int frames;
    int32_t score;
  } cases[] = {
      {1, ReplayStatus::badChecksum, {}, 0, run->score ^ 2},  // read all the same: the demo plays unchecked
      {2, ReplayStatus::wrongTag, {"ﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ"}, 60, 0},
      {3, ReplayStatus::tooShort, {"ﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ"}, 60, 0},
      {5, ReplayStatus::missing, {"ﾖﾐｺﾐｼｯﾊﾟｲ", "save\\replay_05.dat"}, 60, 0},
      {9, ReplayStatus::missing, {"ﾖﾐｺﾐｼｯﾊﾟｲ", "save\\replay_09.dat"}, 60, 0},  // no such slot
  };
  // Each read starts from a copy of the sample run, so any field a failed read did not reset would
  // still show the sample's value.
  for (const Case& c : cases) {
    auto record = std::make_unique<ReplayRecord>(*run);
    const ReplayReadResult r = readReplay(c.slot, *record);
    EXPECT_EQ(r.status, c.status) << c.slot;
    EXPECT_EQ(r.notice.lines, c.lines) << c.slot;
    EXPECT_EQ(r.notice.frames, c.frames) << c.slot;
    EXPECT_EQ(record->score, c.score) << c.slot;
    // A score of 0 marks the cases where the record was reset to the empty replay.
    if (c.score == 0) {
      EXPECT_EQ(replayPlayerName(*record), "****") << c.slot;
    }
  }
  // Reading never changes a file.
  EXPECT_EQ(readBytes(relative(1)), edited);
  // Reading a missing slot does not create it.
  EXPECT_FALSE(exists(relative(5)));
}

TEST_F(ReplayFiles, TheSlotListCreatesMissingSlotsAndReplacesDamagedOnesKeepingThem) {
  const auto run = sampleRun();
  const std::vector<uint8_t> good = encodeReplay(*run);
  std::vector<uint8_t> edited = good;
  edited[26] ^= 1;  // score + 65536
  std::vector<uint8_t> longer = good;
  longer.resize(good.size() + 100, 'z');
  const std::vector<uint8_t> wrongTag(300, '?');
  const std::vector<uint8_t> shorter(good.begin(), good.begin() + 1000);
  writeBytes(1, good);
  writeBytes(3, wrongTag);
  writeBytes(4, shorter);
  writeBytes(5, longer);
  writeBytes(6, edited);
  writeBytes(0, wrongTag);  // the demo's slot is not the list's concern

  // The list covers slots 1 to 8, with slots[k] for slot k + 1. A missing slot gets the empty
  // replay written without a notice. A slot with a wrong tag, or too short or too long, is kept as
  // NAME.damaged and replaced by the empty replay, with a three-line notice shown for 30 frames. A
  // bad checksum is listed as read.
  const ReplaySlots list = buildReplaySummaries();
  const auto emptyFile = encodeReplay(emptyReplay());
  // Damaged slots, in order, each told with its path.
  ASSERT_EQ(list.notices.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const std::vector<std::string> lines{"save\\replay_0" + std::to_string(k + 3) + ".dat", "ﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ",
                                         "ｼﾝｷｻｸｾｲｼﾏｽ"};
    EXPECT_EQ(list.notices[k].lines, lines);
    EXPECT_EQ(list.notices[k].frames, 30);
  }
  struct Expect {
    int slot;
    const char* name;
    int32_t score;
    std::vector<uint8_t> file, damaged;  // damaged: what NAME.damaged holds, empty when none
  } expects[] = {
      {1, "ARISA", run->score, good, {}},
      {2, "****", 0, emptyFile, {}},
      {3, "****", 0, emptyFile, wrongTag},
      {4, "****", 0, emptyFile, shorter},
      {5, "****", 0, emptyFile, longer},
      {6, "ARISA", run->score + 65536, edited, {}},  // listed; the load screen refuses it
      {7, "****", 0, emptyFile, {}},
      {8, "****", 0, emptyFile, {}},
  };
  for (const Expect& e : expects) {
    const ReplaySummary& s = list.slots[e.slot - 1];
    EXPECT_EQ(s.playerName, e.name) << e.slot;
    EXPECT_EQ(s.score, e.score) << e.slot;
    EXPECT_EQ(readBytes(relative(e.slot)), e.file) << e.slot;
    // A .damaged copy appears only for slots whose size or tag failed, and it holds their bytes as
    // they were.
    EXPECT_EQ(exists(relative(e.slot) + ".damaged"), !e.damaged.empty()) << e.slot;
    if (!e.damaged.empty()) {
      EXPECT_EQ(readBytes(relative(e.slot) + ".damaged"), e.damaged) << e.slot;
    }
  }
  const ReplaySummary& first = list.slots[0];
  EXPECT_EQ(first.character, 3);
  EXPECT_EQ(first.gameMode, 5);
  EXPECT_EQ(first.year, 2024);
  EXPECT_EQ(first.month, 11);
  EXPECT_EQ(first.day, 30);
  EXPECT_EQ(readBytes(relative(0)), wrongTag);

  // Repaired once, the list opens quietly the next time, and an empty slot
  // holds a playable (all-zero) run.
  const ReplaySlots again = buildReplaySummaries();
  // Slot 6 still fails its checksum yet adds no notice, so only size and tag failures are told.
  EXPECT_TRUE(again.notices.empty());
  auto empty = std::make_unique<ReplayRecord>();
  // The empty replay's computed checksum is 0 and matches what was stored, so a created slot reads
  // as ok.
  EXPECT_EQ(readReplay(7, *empty).status, ReplayStatus::ok);
}

}  // namespace
