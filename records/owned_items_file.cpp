// Reading and writing "save\item.dat" (the codec is in owned_items.cpp).
#include "records/file_notice.h"
#include "records/owned_items.h"
#include "records/save_file_io.h"

namespace {
constexpr const char* kOwnedItemsPath = "save\\item.dat";
constexpr int kNoticeFrames = 60;
}  // namespace

// Resetting itemSave also resets money and ownedItems, which refer into it.
void clearOwnedItems() { itemSave = ItemSave{}; }

void readOwnedItems() {
  // Cleared first so that a missing file writes an empty table; decodeOwnedItems leaves itemSave
  // unchanged when it rejects a file.
  clearOwnedItems();
  std::vector<uint8_t> file;
  // The read allows the 532-byte body plus the longest check text.
  if (!readSaveFile(kOwnedItemsPath, kItemFileBytes + kCheckTextMaxBytes, file)) {
    showFileNotice("File not found.", "Create a new file.", kNoticeFrames);
    writeOwnedItems();
    return;
  }
  const ItemFileCheck check = decodeOwnedItems(file, itemSave);
  if (!check.ok) {
    // Called before writeOwnedItems, since the rewrite uses the same path.
    keepDamagedSaveFile(kOwnedItemsPath);
    showFileNoticeWithValues("Data file is corrupted.", "Create a new file.", kNoticeFrames, check.computed,
                             check.stored);
    clearOwnedItems();
    writeOwnedItems();
  }
}

void writeOwnedItems() { writeSaveFile(kOwnedItemsPath, encodeOwnedItems(itemSave)); }
