/*
 * Checks the save record's file form: encodeSaveData writes kSaveDataBytes of little-endian 32-bit
 * fields, then the checksum as decimal text, and decodeSaveData accepts a file only when that text
 * is exact and matches the body. The tests trace a round trip, the byte offsets of sample fields,
 * which fields the checksum covers, and refusal of short or padded files without touching the
 * output record. They also cover a negative checksum and the values a new record starts with.
 */
#include "records/save_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds files whose text after the body is altered, as the malformed cases need.
std::vector<uint8_t> withTail(std::vector<uint8_t> bytes, const std::string& tail) {
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// The bytes after the kSaveDataBytes body are the check value's decimal text; the file must be at
// least that long.
std::string tailOf(const std::vector<uint8_t>& file) { return std::string(file.begin() + kSaveDataBytes, file.end()); }

// Sets fields across the whole record, including a reserved slot and a negative flag, so a round
// trip that dropped or misplaced any region would show.
SaveData variedRecord() {
  SaveData d = defaultSaveData();
  d.screenshotSetting = 2;
  d.stageSelectSetting = 1;
  d.reserved[20] = 77;
  d.playFrames = 215999;
  d.playHours = 12;
  d.playCount[7] = 3;
  d.unlockFlags[0] = 1;
  d.unlockFlags[63] = -9;
  return d;
}

TEST(SaveDataFile, RoundTripKeepsEveryField) {
  const SaveData d = variedRecord();
  const std::vector<uint8_t> file = encodeSaveData(d);
  SaveData back;
  ASSERT_TRUE(decodeSaveData(file, back));
  // Re-encoding the decoded record gives identical bytes, so every field, reserved ones included,
  // comes back.
  EXPECT_EQ(encodeSaveData(back), file);
  // decodeSaveData fills checksum from the file, and it equals what saveDataChecksum computes on
  // the original record.
  EXPECT_EQ(back.checksum, saveDataChecksum(d));
  EXPECT_EQ(back.reserved[20], 77);
  EXPECT_EQ(back.unlockFlags[63], -9);
}

TEST(SaveDataFile, FieldsSitAtTheirByteOffsets) {
  struct Case {
    int offset;
    void (*set)(SaveData&);
  };
  const Case cases[] = {
      {0, [](SaveData& d) { d.storyEnabled = 0x01020304; }},
      {28, [](SaveData& d) { d.screenshotSetting = 0x01020304; }},
      {40, [](SaveData& d) { d.windowSizeSetting = 0x01020304; }},
      {44, [](SaveData& d) { d.reserved[0] = 0x01020304; }},
      {128, [](SaveData& d) { d.playFrames = 0x01020304; }},
      {132, [](SaveData& d) { d.playHours = 0x01020304; }},
      {164, [](SaveData& d) { d.playCount[7] = 0x01020304; }},
      {168, [](SaveData& d) { d.unlockFlags[0] = 0x01020304; }},
      {420, [](SaveData& d) { d.unlockFlags[63] = 0x01020304; }},
  };
  for (const Case& c : cases) {
    SaveData d;  // all zero
    c.set(d);
    const std::vector<uint8_t> file = encodeSaveData(d);
    ASSERT_GE(file.size(), size_t{kSaveDataBytes});
    // 0x01020304 stored little-endian puts 0x04 at the offset, 0x03 after it and 0x01 three bytes
    // on; with 4-byte fields, unlockFlags[63] lands at 168 + 63 * 4 = 420.
    EXPECT_EQ(file[c.offset], 0x04) << c.offset;
    EXPECT_EQ(file[c.offset + 1], 0x03) << c.offset;
    EXPECT_EQ(file[c.offset + 3], 0x01) << c.offset;
  }
}

TEST(SaveDataFile, CheckCoversExactlyTheListedFields) {
  struct Case {
    int offset;
    bool detected;
  };
  const Case cases[] = {
      {0, true},   {4, true},    {8, true},   {28, true},  // the first eight settings
      {32, false}, {36, false},  {40, false},              // score table, stage select, window size
      {44, false}, {124, false},                           // reserved
      {128, true}, {132, true},  {136, true}, {164, true}, {168, true}, {420, true},
  };
  const std::vector<uint8_t> good = encodeSaveData(variedRecord());
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    // Flipping bit 0x10 changes one field; decode refuses the file only if that field is inside
    // the checksum, so offsets 32 to 124 still decode.
    file[c.offset] ^= 0x10;
    SaveData out;
    EXPECT_EQ(decodeSaveData(file, out), !c.detected) << "offset " << c.offset;
  }
}

TEST(SaveDataFile, MalformedFilesAreCorrupted) {
  const std::vector<uint8_t> good = encodeSaveData(variedRecord());
  // body is the record without its check text and check is that text alone, so the cases can cut,
  // pad or replace the tail.
  const std::vector<uint8_t> body(good.begin(), good.begin() + kSaveDataBytes);
  const std::string check = tailOf(good);
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      std::vector<uint8_t>(good.begin(), good.begin() + 1),
      std::vector<uint8_t>(good.begin(), good.begin() + 200),
      std::vector<uint8_t>(good.begin(), good.begin() + kSaveDataBytes - 1),
      body,                                               // no check value
      withTail(body, check.substr(0, check.size() - 1)),  // check value cut short
      withTail(body, check + "x"),                        // garbage after it
      withTail(body, check + "\r\n"),
      withTail(body, " " + check),
      withTail(body, "+" + check),
      withTail(body, "-"),
      withTail(body, "99999999999"),  // beyond 32 bits
      std::vector<uint8_t>(2000, 0xFF),
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    SaveData out = variedRecord();
    out.playHours = 4242;
    // Leading space or '+', a trailing CR LF, a lone '-' and a value beyond 32 bits are all
    // refused, as are files cut inside the body.
    EXPECT_FALSE(decodeSaveData(bad[i], out)) << "case " << i;
    // decodeSaveData must validate the whole file before it writes anything into out.
    EXPECT_EQ(out.playHours, 4242) << "a rejected file must not change the record";
  }
}

TEST(SaveDataFile, NegativeCheckValueRoundTrips) {
  SaveData d = defaultSaveData();
  d.unlockFlags[5] = INT32_MAX;  // the sum wraps past INT32_MAX into negatives
  d.unlockFlags[6] = 1;
  const std::vector<uint8_t> file = encodeSaveData(d);
  const std::string tail = tailOf(file);
  // A negative check value is written with a leading '-', which decode accepts even though a lone
  // '-' is refused.
  ASSERT_EQ(tail[0], '-');
  EXPECT_EQ(tail, std::to_string(saveDataChecksum(d)));
  SaveData back;
  ASSERT_TRUE(decodeSaveData(file, back));
  EXPECT_EQ(back.checksum, saveDataChecksum(d));
  EXPECT_EQ(back.unlockFlags[5], INT32_MAX);
}

TEST(SaveDataFile, DefaultsOfANewFile) {
  const SaveData d = defaultSaveData();
  EXPECT_EQ(d.storyEnabled, 1);
  EXPECT_EQ(d.adultSetting, 0);
  EXPECT_EQ(d.seVolumeSetting, 224);
  EXPECT_EQ(d.bgmVolumeSetting, 224);
  EXPECT_EQ(d.effectSetting, 1);
  EXPECT_EQ(d.windowSizeSetting, 3);
  EXPECT_EQ(d.playHours, 0);
  // 1 + 224 + 224 + 1; the window size is outside the check.
  EXPECT_EQ(tailOf(encodeSaveData(d)), "450");
}

}  // namespace
