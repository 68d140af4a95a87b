/*
 * Holds the action-to-button table and converts it to and from its 32-byte file image.
 * encodeKeyConfig writes each slot in order as a little-endian int32. decodeKeyConfig reads the
 * slots back in the same order, replacing any slot that is not a single button bit with that
 * slot's default.
 */
#include "records/key_config.h"

#include "records/le_bytes.h"

int32_t keyConfig[kKeySlots] = {};

void setDefaultKeyConfig(int32_t (&slots)[kKeySlots]) {
  for (int k = 0; k < kKeySlots; ++k) slots[k] = defaultKeyMask(k);
}

std::vector<uint8_t> encodeKeyConfig(const int32_t (&slots)[kKeySlots]) {
  std::vector<uint8_t> file;
  file.reserve(kKeyConfigBytes);
  for (int32_t mask : slots) putLe32(file, mask);
  return file;
}

bool decodeKeyConfig(std::span<const uint8_t> file, int32_t (&slots)[kKeySlots]) {
  if (file.size() < size_t{kKeyConfigBytes}) return false;
  Le32Reader reader(file);
  for (int k = 0; k < kKeySlots; ++k) {
    const int32_t mask = reader.next();
    // For example, 48 (two buttons) in slot 2 becomes 64.
    slots[k] = isOneButton(mask) ? mask : defaultKeyMask(k);
  }
  return true;
}
