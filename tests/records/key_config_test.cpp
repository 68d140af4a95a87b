/*
 * Covers the key-configuration record: eight slots, each holding one button mask, saved as 32
 * little-endian bytes. Encoding writes whatever the slots hold. Decoding refuses a file shorter
 * than kKeyConfigBytes and leaves its output untouched, and reads only the first 32 bytes of a
 * longer one. It also swaps any slot whose mask is not exactly one of the bits 16 through 2048 for
 * that slot's default, which is 16 << k for slot k.
 */
#include "records/key_config.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(KeyConfigFile, DefaultsAreOneButtonPerSlot) {
  int32_t slots[kKeySlots];
  setDefaultKeyConfig(slots);
  const int32_t expected[kKeySlots] = {16, 32, 64, 128, 256, 512, 1024, 2048};
  for (int k = 0; k < kKeySlots; ++k) EXPECT_EQ(slots[k], expected[k]);
}

// Slot k occupies bytes 4k to 4k + 3, lowest byte first: -1 in slot 4 makes bytes 16 to 19 all
// 0xFF, and 0x12345678 in slot 5 puts 0x78 at byte 20 and 0x12 at byte 23.
TEST(KeyConfigFile, RoundTripIsExactly32LittleEndianBytes) {
  const int32_t slots[kKeySlots] = {32, 16, 64, 128, -1, 0x12345678, 1024, 2048};
  const std::vector<uint8_t> file = encodeKeyConfig(slots);
  ASSERT_EQ(file.size(), 32u);
  EXPECT_EQ(file[0], 32);
  EXPECT_EQ(file[4], 16);
  EXPECT_EQ(file[16], 0xFF);
  EXPECT_EQ(file[19], 0xFF);
  EXPECT_EQ(file[20], 0x78);
  EXPECT_EQ(file[23], 0x12);
  // Slots 2 and 3 both hold 2048 and both come back, so decoding judges each mask alone and does
  // not reject two slots on one button.
  const int32_t swapped[kKeySlots] = {32, 16, 2048, 2048, 256, 512, 1024, 64};
  int32_t back[kKeySlots] = {};
  ASSERT_TRUE(decodeKeyConfig(encodeKeyConfig(swapped), back));
  for (int k = 0; k < kKeySlots; ++k) EXPECT_EQ(back[k], swapped[k]) << "slot " << k;
}

TEST(KeyConfigFile, SlotsWithoutExactlyOneButtonBitTakeTheirDefaults) {
  struct Case {
    int32_t mask;
    bool kept;
  } cases[] = {
      {16, true},    {2048, true}, {512, true}, {0, false},          {-1, false},        {8, false},
      {4096, false}, {48, false},  {17, false}, {0x12345678, false}, {INT32_MIN, false}, {1, false},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < kKeySlots; ++slot) {
      int32_t slots[kKeySlots];
      setDefaultKeyConfig(slots);
      slots[slot] = c.mask;
      int32_t back[kKeySlots] = {};
      ASSERT_TRUE(decodeKeyConfig(encodeKeyConfig(slots), back));
      EXPECT_EQ(back[slot], c.kept ? c.mask : defaultKeyMask(slot)) << c.mask << " in slot " << slot;
    }
  }
  // Whole files of zeros or of 0xFF bytes give every default.
  for (uint8_t fill : {0x00, 0xFF}) {
    const std::vector<uint8_t> file(kKeyConfigBytes, fill);
    int32_t back[kKeySlots] = {};
    ASSERT_TRUE(decodeKeyConfig(file, back));
    for (int k = 0; k < kKeySlots; ++k) EXPECT_EQ(back[k], defaultKeyMask(k)) << int(fill) << " slot " << k;
  }
}

TEST(KeyConfigFile, ShortFilesAreRefusedAndLongOnesReadTheirFirst32Bytes) {
  int32_t slots[kKeySlots];
  setDefaultKeyConfig(slots);
  std::vector<uint8_t> file = encodeKeyConfig(slots);
  for (size_t size : {0u, 1u, 4u, 31u}) {
    int32_t out[kKeySlots] = {7, 7, 7, 7, 7, 7, 7, 7};
    // Each input is a prefix of a valid encoding, so only its length can cause the refusal.
    EXPECT_FALSE(decodeKeyConfig(std::span(file).first(size), out)) << size;
    EXPECT_EQ(out[0], 7) << "a refused file leaves the slots alone";
  }
  file.insert(file.end(), 100, 0xAB);
  int32_t out[kKeySlots] = {};
  ASSERT_TRUE(decodeKeyConfig(file, out));
  EXPECT_EQ(out[7], 2048);
}

}  // namespace
