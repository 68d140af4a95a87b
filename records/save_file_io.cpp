#include "records/save_file_io.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

bool readSaveFile(const char* sjisPath, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  const std::string path = plat::loosePath(sjisPath);
  if (path.empty()) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  out.resize(maxBytes + 1);
  const size_t got = std::fread(out.data(), 1, out.size(), file.get());
  out.resize(got);
  return true;
}

bool writeSaveFile(const char* sjisPath, const std::vector<uint8_t>& bytes) {
  return plat::writeFileAtomic(sjisPath, bytes.data(), bytes.size());
}

namespace {

// The name of damaged copy `index`: "NAME.damaged", then "NAME.damaged.1" ...
std::string damagedCopyName(const std::string& path, int index) {
  return path + ".damaged" + (index == 0 ? std::string() : "." + std::to_string(index));
}

}  // namespace

bool keepDamagedSaveFile(const char* sjisPath) {
  const std::string path = plat::hostPath(sjisPath);
  if (path.empty()) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  // The copies present, oldest first. A new copy takes the name after the
  // newest, so the numbers keep the order the copies were made in even when
  // a player has deleted some of them.
  std::vector<int> present;
  for (int index = 0; index < kDamagedCopies; ++index)
    if (std::filesystem::exists(damagedCopyName(path, index), error)) present.push_back(index);
  int next = present.empty() ? 0 : present.back() + 1;
  if (next == kDamagedCopies) {
    // The last name is taken: drop the oldest copy when all names are, then
    // close up the gaps, oldest first, so that the names after them come free.
    if (static_cast<int>(present.size()) == kDamagedCopies) {
      std::filesystem::remove(damagedCopyName(path, present.front()), error);
      present.erase(present.begin());
    }
    for (int slot = 0; slot < static_cast<int>(present.size()); ++slot)
      if (present[slot] != slot)
        std::filesystem::rename(damagedCopyName(path, present[slot]), damagedCopyName(path, slot), error);
    next = static_cast<int>(present.size());
  }
  // Should a rename above have failed, an older copy still holds the name.
  if (std::filesystem::exists(damagedCopyName(path, next), error)) return false;
  std::filesystem::rename(path, damagedCopyName(path, next), error);
  return !error;
}
