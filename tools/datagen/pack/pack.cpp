// Packs each data folder of a game folder into "<folder>.dat": a zip archive
// whose entries are AES-256 encrypted with the game's archive key, named by
// their path inside the folder with '/' separators ("jp/list_title.txt" in
// lang.dat), which is how the game's file layer looks them up.
//
// The same folder packs to the same bytes on every run: entries are added
// in sorted order, every time stamp is one fixed date, and the encryption
// salts come from a counter (below) instead of the crypto library's random
// source.
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datagen/gen.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPackedFolders[] = {"data", "up_data02", "sound", "lang"};

constexpr zip_int64_t kWholeFile = -1;  // a file source's length: to its end

// 2010-01-01 00:00 UTC: the time stamp of every entry.
constexpr time_t kEntryTime = 1262304000;

// Salt source: a SplitMix64 sequence restarted for every archive. A WinZip
// AES salt must differ between the entries of one key, not be secret, so a
// fixed sequence serves and keeps the output repeatable.
uint64_t saltState = 0;

uint64_t nextSaltWord() {
  uint64_t z = (saltState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

// libzip asks the crypto library for each entry's salt through RAND_bytes;
// this definition in the generator stands in for it (the generator uses the
// crypto library for nothing else).
extern "C" int RAND_bytes(unsigned char* buffer, int count) {
  for (int i = 0; i < count; i += 8) {
    const uint64_t word = nextSaltWord();
    for (int k = 0; k < 8 && i + k < count; ++k) buffer[i + k] = static_cast<unsigned char>(word >> (8 * k));
  }
  return 1;
}

namespace gen {
namespace {

[[noreturn]] void fail(zip_t* archive, const std::string& what) {
  const std::string reason = archive ? zip_strerror(archive) : "cannot create";
  if (archive) zip_discard(archive);
  throw std::runtime_error(what + ": " + reason);
}

void packFolder(const fs::path& folder, const fs::path& archivePath) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  fs::remove(archivePath);
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
  if (!archive) fail(nullptr, archivePath.string());
  saltState = 0;
  for (const fs::path& file : files) {
    const std::string name = file.lexically_relative(folder).generic_string();
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, kWholeFile);
    if (!source) fail(archive, file.string());
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      fail(archive, name);
    }
    const auto at = static_cast<zip_uint64_t>(index);
    // Ogg Vorbis is compressed already; deflating it only costs time.
    const zip_int32_t method = file.extension() == ".ogg" ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, at, method, 9) != 0 || zip_file_set_mtime(archive, at, kEntryTime, 0) != 0 ||
        zip_file_set_encryption(archive, at, ZIP_EM_AES_256, VELKARO_ARCHIVE_KEY) != 0)
      fail(archive, name);
  }
  if (zip_close(archive) != 0) fail(archive, archivePath.string());
}

}  // namespace

void packFolders(const Context& ctx) {
  // Entry times are stored as local date and time; one zone for every run.
  setenv("TZ", "UTC", 1);
  tzset();
  for (const char* folder : kPackedFolders) {
    const fs::path loose = ctx.root / folder;
    if (!fs::is_directory(loose)) throw std::runtime_error("nothing to pack in " + loose.string());
    packFolder(loose, ctx.root / (std::string(folder) + ".dat"));
  }
}

}  // namespace gen
