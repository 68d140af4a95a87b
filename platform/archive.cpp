/*
 * Reads entries of password-protected zip archives with libzip. Each archive path is opened once
 * and cached for the session, failed opens included as null, so archiveHasEntry and
 * readArchiveEntry share one handle per path. readArchiveEntry needs the entry's size to be known
 * and within a cap, reads the whole entry and counts a short read or a failed close as failure.
 * closeArchives discards every handle and empties the cache.
 */
#include "platform/archive.h"

#include <zip.h>

#include <map>

namespace plat {

namespace {

// 256 << 20 bytes, that is 256 MiB.
constexpr zip_uint64_t kMaxEntryBytes = 256u << 20;

// Archives stay open for the session; a missing one is remembered as null.
std::map<std::string, zip_t*> archives;

zip_t* openArchive(const std::string& path) {
  auto it = archives.find(path);
  if (it != archives.end()) return it->second;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive) zip_set_default_password(archive, std::string(archivePassword()).c_str());
  // A failed open is stored as null, so later calls return null without opening the file again.
  archives.emplace(path, archive);
  return archive;
}

zip_int64_t locate(zip_t* archive, const std::string& name) { return zip_name_locate(archive, name.c_str(), 0); }

}  // namespace

std::string_view archivePassword() { return VELKARO_ARCHIVE_KEY; }

bool archiveHasEntry(const std::string& archivePath, const std::string& name) {
  zip_t* archive = openArchive(archivePath);
  return archive && locate(archive, name) >= 0;
}

bool readArchiveEntry(const std::string& archivePath, const std::string& name, std::vector<uint8_t>& out) {
  zip_t* archive = openArchive(archivePath);
  if (!archive) return false;
  zip_int64_t index = locate(archive, name);
  if (index < 0) return false;
  zip_stat_t st;
  zip_stat_init(&st);
  // The size must be known and within the cap before the buffer is allocated.
  if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      st.size > kMaxEntryBytes)
    return false;
  zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
  if (!file) return false;
  std::vector<uint8_t> data(static_cast<size_t>(st.size));
  zip_uint64_t done = 0;
  while (done < st.size) {
    zip_int64_t n = zip_fread(file, data.data() + done, st.size - done);
    // A zero or negative read ends the loop, and the short count is caught below.
    if (n <= 0) break;
    done += static_cast<zip_uint64_t>(n);
  }
  // A damaged entry (bad checksum, wrong password) fails on read or close.
  bool closedClean = zip_fclose(file) == 0;
  // out is left untouched on any failure.
  if (done != st.size || !closedClean) return false;
  out = std::move(data);
  return true;
}

void closeArchives() {
  for (auto& [path, archive] : archives)
    if (archive) zip_discard(archive);
  archives.clear();
}

}  // namespace plat
