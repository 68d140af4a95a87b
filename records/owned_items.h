// Money and the levels bought in the shop, stored in "save\item.dat":
// the 5 wallet values (20 bytes), then 64 (state, level) pairs (512 bytes), all
// little-endian int32, followed directly by the check value as decimal text.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr int kWalletValues = 5;
constexpr int kOwnedItemSlots = 64;
constexpr int kItemFileBytes = (kWalletValues + 2 * kOwnedItemSlots) * 4;  // 532

enum OwnedItemState : int32_t { kNotOnSale = 0, kOnSale = 1, kSoldOut = 2 };

struct OwnedItem {
  int32_t state = kNotOnSale;
  int32_t level = 0;  // levels bought
  bool operator==(const OwnedItem&) const = default;
};

struct ItemSave {
  int32_t wallet[kWalletValues] = {};          // wallet[0] is money; the others are only kept
  OwnedItem ownedItems[kOwnedItemSlots] = {};  // indexed by product number
};

extern ItemSave itemSave;
extern int32_t& money;                            // itemSave.wallet[0]
extern OwnedItem (&ownedItems)[kOwnedItemSlots];  // itemSave.ownedItems

// Running sum kept within -65535..65535: each wallet value, then each entry's
// level + state, added and reduced with a remainder of the dividend's sign.
int32_t ownedItemsCheck(const ItemSave& save);

// The 532 bytes and the check value over them.
std::vector<uint8_t> encodeOwnedItems(const ItemSave& save);

// Outcome of reading a file image: whether it is accepted and the two values
// compared, which the corrupted-file notice shows.
struct ItemFileCheck {
  bool ok = false;
  int32_t computed = 0;  // over what was read (0 when the file is too short)
  int32_t stored = 0;    // the decimal text (0 when missing or malformed)
};
// `out` is changed only when the file is accepted. A short file is checked as
// if its missing bytes were zero.
ItemFileCheck decodeOwnedItems(std::span<const uint8_t> file, ItemSave& out);

// Empty wallet and owned table.
void clearOwnedItems();
// Start-up read; a missing or corrupted file shows its notice, then the
// cleared table is written.
void readOwnedItems();
// Writes the file crash-safely; a failed write is silent.
void writeOwnedItems();
