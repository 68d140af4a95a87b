// save\item.dat: money and the owned equipment.
#include "fuzz/fuzz_lines.h"
#include "records/owned_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ItemSave out;
  if (decodeOwnedItems(fuzz::bytes(data, size), out).ok) (void)encodeOwnedItems(out);
  return 0;
}
