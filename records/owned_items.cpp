/*
 * Holds money and the shop-level table and converts them to and from the item file image.
 * encodeOwnedItems writes the wallet values, then each slot as state before level, then the check
 * text. decodeOwnedItems reads the same order into a scratch ItemSave and copies it out only when
 * its recomputed check equals the stored one. money and ownedItems are references into itemSave,
 * so assigning itemSave changes both.
 */
#include "records/owned_items.h"

#include <algorithm>

#include "records/check_text.h"
#include "records/le_bytes.h"

ItemSave itemSave;
int32_t& money = itemSave.wallet[0];
OwnedItem (&ownedItems)[kOwnedItemSlots] = itemSave.ownedItems;

namespace {

// 32-bit wrapping addition, as the sums of the file's check were made.
int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

int32_t ownedItemsCheck(const ItemSave& save) {
  int32_t check = 0;
  // The remainder is taken after every addition. For example, wallet values 70000 then 1 give
  // 4464, then 4465, and a negative running sum stays negative.
  for (int32_t value : save.wallet) check = wrapAdd(check, value) % 65536;
  for (const OwnedItem& item : save.ownedItems) check = wrapAdd(wrapAdd(check, item.level), item.state) % 65536;
  return check;
}

std::vector<uint8_t> encodeOwnedItems(const ItemSave& save) {
  std::vector<uint8_t> file;
  file.reserve(kItemFileBytes + 6);
  for (int32_t value : save.wallet) putLe32(file, value);
  for (const OwnedItem& item : save.ownedItems) {
    putLe32(file, item.state);
    putLe32(file, item.level);
  }
  appendCheckText(file, ownedItemsCheck(save));
  return file;
}

ItemFileCheck decodeOwnedItems(std::span<const uint8_t> file, ItemSave& out) {
  // A short file is read as far as it goes over zeros.
  std::vector<uint8_t> body(kItemFileBytes, 0);
  const size_t bodyBytes = std::min(file.size(), body.size());
  std::copy_n(file.begin(), bodyBytes, body.begin());

  ItemSave read;
  Le32Reader reader(body);
  for (int32_t& value : read.wallet) value = reader.next();
  for (OwnedItem& item : read.ownedItems) {
    item.state = reader.next();
    item.level = reader.next();
  }

  ItemFileCheck result;
  result.computed = ownedItemsCheck(read);
  // The check text must come after all 532 body bytes, so a file of 532 bytes or fewer always
  // fails with stored 0.
  const bool textOk = file.size() > body.size() && parseCheckText(file.subspan(body.size()), result.stored);
  if (!textOk) result.stored = 0;
  result.ok = textOk && result.computed == result.stored;
  if (result.ok) out = read;
  return result;
}
