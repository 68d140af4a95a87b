/*
 * Covers the owned-items save: wallet values and 8-byte item entries in a fixed block of
 * kItemFileBytes, followed by a check value written as decimal text. Decoding recomputes the check
 * and returns both numbers. A file of the wrong shape or with bad check text fails and leaves the
 * record untouched. The check sums the wallet values and each entry's state and level, then takes
 * the C++ remainder by 65536, so a negative sum gives a negative check.
 */
#include "records/owned_items.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Values go into the first and fifth wallet slots (the fifth negative) and into the first, seventh
// and last item entries, so both ends of the layout and a negative number are exercised.
ItemSave sampleSave() {
  ItemSave s;
  s.wallet[0] = 123456;
  s.wallet[4] = -7;
  s.ownedItems[0] = {kOnSale, 3};
  s.ownedItems[6] = {kSoldOut, 9};
  s.ownedItems[63] = {kOnSale, 1};
  return s;
}

std::string tailOf(const std::vector<uint8_t>& file) { return std::string(file.begin() + kItemFileBytes, file.end()); }

TEST(OwnedItemFile, RoundTripAndLayout) {
  const ItemSave s = sampleSave();
  const std::vector<uint8_t> file = encodeOwnedItems(s);
  ASSERT_GT(file.size(), size_t{kItemFileBytes});
  EXPECT_EQ(file[0], 0x40);  // 123456 = 0x1E240
  EXPECT_EQ(file[2], 0x01);
  EXPECT_EQ(file[20], kOnSale);  // entry 0's state
  EXPECT_EQ(file[24], 3);        // and level
  // Entries start at byte 20 and the level is the second word of each, so entry 63's level is at
  // 20 + 63 * 8 + 4 = 528.
  EXPECT_EQ(file[20 + 63 * 8 + 4], 1);
  ItemSave back;
  const ItemFileCheck check = decodeOwnedItems(file, back);
  ASSERT_TRUE(check.ok);
  EXPECT_EQ(check.computed, check.stored);
  EXPECT_EQ(encodeOwnedItems(back), file);
}

TEST(OwnedItemFile, CheckValueKeepsWithin65536WithTheDividendsSign) {
  struct Case {
    int32_t money;
    int32_t level;
    int32_t expected;
  };
  // INT32_MAX is one less than a multiple of 65536, so its remainder is 65535.
  const Case cases[] = {
      {0, 0, 0},
      {65535, 1, 0},         // (65535) then + 1 + 0 -> 65536 -> 0
      {100000, 0, 34464},    // 100000 mod 65536
      {-100000, 0, -34464},  // a negative sum keeps its sign
      {-5, 2, -3},
      {INT32_MAX, 0, 65535},
  };
  for (const Case& c : cases) {
    ItemSave s;
    s.wallet[0] = c.money;
    s.ownedItems[10].level = c.level;
    EXPECT_EQ(ownedItemsCheck(s), c.expected) << c.money << " " << c.level;
  }
}

TEST(OwnedItemFile, NegativeCheckValueIsWrittenAndReadBack) {
  ItemSave s;
  s.wallet[0] = -100000;
  const std::vector<uint8_t> file = encodeOwnedItems(s);
  EXPECT_EQ(tailOf(file), "-34464");
  ItemSave back;
  EXPECT_TRUE(decodeOwnedItems(file, back).ok);
  EXPECT_EQ(back.wallet[0], -100000);
}

TEST(OwnedItemFile, EveryStoredValueIsCovered) {
  const std::vector<uint8_t> good = encodeOwnedItems(sampleSave());
  for (int offset : {0, 16, 20, 24, 20 + 63 * 8, 20 + 63 * 8 + 4}) {
    std::vector<uint8_t> file = good;
    // Flipping the low bit moves one covered value by 1, which moves the sum and so the check by
    // 1.
    file[offset] ^= 0x01;
    ItemSave out;
    EXPECT_FALSE(decodeOwnedItems(file, out).ok) << offset;
  }
}

TEST(OwnedItemFile, MalformedFilesAreCorruptedAndLeaveTheRecord) {
  const std::vector<uint8_t> good = encodeOwnedItems(sampleSave());
  const std::string check = tailOf(good);
  auto body = [&](const std::string& tail) {
    std::vector<uint8_t> f(good.begin(), good.begin() + kItemFileBytes);
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
  };
  // The bad files are: no data, a block cut at 19 or 300 bytes, a block with no check text, a
  // check with an extra digit, a trailing newline or a leading letter, and a long run of digit
  // characters.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      std::vector<uint8_t>(good.begin(), good.begin() + 19),
      std::vector<uint8_t>(good.begin(), good.begin() + 300),
      body(""),
      body(check + "0"),
      body(check + "\n"),
      body("x" + check),
      std::vector<uint8_t>(5000, '7'),
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    ItemSave out;
    out.wallet[0] = 99;
    const ItemFileCheck check = decodeOwnedItems(bad[i], out);
    EXPECT_FALSE(check.ok) << "case " << i;
    EXPECT_EQ(out.wallet[0], 99) << "case " << i;
  }
}

TEST(OwnedItemFile, ReportsBothValuesOfAMismatch) {
  // The empty save encodes the check "0"; setting byte 0 to 5 makes the money 5, so the computed
  // check is 5 against the stored 0.
  std::vector<uint8_t> file = encodeOwnedItems(ItemSave{});  // "0"
  file[0] = 5;                                               // money 5
  ItemSave out;
  const ItemFileCheck check = decodeOwnedItems(file, out);
  EXPECT_FALSE(check.ok);
  EXPECT_EQ(check.computed, 5);
  EXPECT_EQ(check.stored, 0);
}

}  // namespace
