#include "records/save_file_io.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

bool keepDamagedSaveFile(const char* sjisPath) {
  const std::string path = plat::hostPath(sjisPath);
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::rename(path, path + ".damaged", error);
  return !error;
}
