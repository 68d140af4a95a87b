// Game files: loose files below the game folder, or entries of the folder's
// archive; crash-safe whole-file writes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/archive.h"
#include "platform/game_path.h"
#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr off_t kMaxFileBytes = 256 << 20;
// A file being written is "NAME" + this + six random characters until it is
// renamed over NAME.
constexpr const char* kTemporarySuffix = ".tmp";
constexpr size_t kTemporaryRandomChars = 6;

bool isTemporaryName(const std::string& name) {
  const size_t at = name.rfind(kTemporarySuffix);
  return at != std::string::npos && at > 0 && name.size() == at + std::strlen(kTemporarySuffix) + kTemporaryRandomChars;
}

struct OpenFile {
  std::vector<uint8_t> data;
  size_t pos = 0;
};

std::map<int, OpenFile> openFiles;
int nextFileHandle = 1;

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Where a game path is written: below the player's folder, which is the game
// folder itself unless the game is installed.
std::string hostPathOf(const std::string& relative) { return host::state().playerRoot + "/" + relative; }

// Where a loose game file is read: the player's own copy (what the game
// wrote) if there is one, else the game folder's (what it shipped, such as
// save/lang.ini and the attract demo).
std::string loosePathOf(const std::string& relative) {
  const auto& h = host::state();
  if (h.playerRoot != h.root) {
    std::string own = hostPathOf(relative);
    if (isRegularFile(own)) return own;
  }
  return h.root + "/" + relative;
}

bool readLoose(const std::string& path, std::vector<uint8_t>& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileBytes;
  std::vector<uint8_t> data;
  if (ok) {
    data.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::read(fd, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    data.resize(done);  // a file that shrank while being read gives what was there
  }
  ::close(fd);
  if (ok) out = std::move(data);
  return ok;
}

// The archive that may stand in for the first folder of a relative path,
// and the names the entry may have inside it.
struct ArchiveEntry {
  std::string archive;
  std::string names[2];
};

bool archiveEntryOf(const std::string& relative, ArchiveEntry& out) {
  auto [folder, rest] = splitFirstFolder(relative);
  if (folder.empty()) return false;
  out.archive = host::state().root + "/" + folder + ".dat";
  out.names[0] = rest;
  out.names[1] = relative;  // archives that keep the folder's own name inside
  return true;
}

bool readGameFile(const std::string& relative, std::vector<uint8_t>& out) {
  std::string loose = loosePathOf(relative);
  if (isRegularFile(loose)) return readLoose(loose, out);  // loose files win
  ArchiveEntry entry;
  if (!archiveEntryOf(relative, entry)) return false;
  for (const auto& name : entry.names)
    if (archiveHasEntry(entry.archive, name)) return readArchiveEntry(entry.archive, name, out);
  return false;
}

OpenFile* findFile(int file) {
  auto it = openFiles.find(file);
  return it == openFiles.end() ? nullptr : &it->second;
}

bool writeAll(int fd, const void* data, size_t size) {
  auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool readLooseHead(const std::string& path, size_t count, std::vector<uint8_t>& out, size_t& wholeSize) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    wholeSize = static_cast<size_t>(st.st_size);
    out.resize(std::min(count, wholeSize));
    size_t done = 0;
    while (done < out.size()) {
      ssize_t n = ::read(fd, out.data() + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    out.resize(done);
  }
  ::close(fd);
  return ok;
}

// The first write that fails tells the player that nothing will be kept;
// later ones are silent, and the game plays on.
void reportSaveFailure(const std::string& folder, int error) {
  auto& h = host::state();
  if (h.saveFailureReported) return;
  h.saveFailureReported = true;
  host::report("セーブフォルダに書き込めません: " + folder + " (" + std::strerror(error) + ")", "error");
}

}  // namespace

namespace host {

void prepareSaveFolder() {
  if (verifying()) return;
  const std::string folder = hostPathOf("save");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string probe = folder + "/.probe" + kTemporarySuffix + "XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    reportSaveFailure(folder, ec ? ec.value() : errno);
    return;
  }
  ::close(fd);
  ::unlink(probe.c_str());
}

void filesShutdown() {
  openFiles.clear();
  nextFileHandle = 1;
  closeArchives();
}

bool readFileHead(const char* sjisPath, size_t count, std::vector<uint8_t>& out, size_t& wholeSize) {
  auto relative = relativeGamePath(sjisPath ? sjisPath : "");
  if (!relative) return false;
  const std::string loose = loosePathOf(*relative);
  if (isRegularFile(loose)) return readLooseHead(loose, count, out, wholeSize);
  if (!readGameFile(*relative, out)) return false;
  wholeSize = out.size();
  if (out.size() > count) out.resize(count);
  return true;
}

}  // namespace host

std::string hostPath(const char* sjisPath) {
  auto relative = relativeGamePath(sjisPath ? sjisPath : "");
  return relative ? hostPathOf(*relative) : std::string();
}

std::string loosePath(const char* sjisPath) {
  auto relative = relativeGamePath(sjisPath ? sjisPath : "");
  return relative ? loosePathOf(*relative) : std::string();
}

bool readFile(const char* sjisPath, std::vector<uint8_t>& out) {
  auto relative = relativeGamePath(sjisPath ? sjisPath : "");
  return relative && readGameFile(*relative, out);
}

int fileOpen(const char* sjisPath) {
  OpenFile file;
  if (!readFile(sjisPath, file.data)) return 0;
  int handle = nextFileHandle;
  nextFileHandle = nextFileHandle == INT_MAX ? 1 : nextFileHandle + 1;
  openFiles[handle] = std::move(file);
  return handle;
}

int readLineAt(std::span<const uint8_t> d, size_t& pos, char* buf, int size) {
  if (buf && size > 0) buf[0] = '\0';
  if (!buf || size <= 0 || pos >= d.size()) return -1;
  int count = 0;
  while (pos < d.size() && d[pos] != '\n' && count < size - 1) {
    bool crlf = d[pos] == '\r' && pos + 1 < d.size() && d[pos + 1] == '\n';
    if (crlf) break;
    buf[count++] = static_cast<char>(d[pos++]);
  }
  buf[count] = '\0';
  // Take the line end with the line, also when the text filled the buffer.
  if (pos < d.size() && d[pos] == '\r' && pos + 1 < d.size() && d[pos + 1] == '\n')
    pos += 2;
  else if (pos < d.size() && d[pos] == '\n')
    pos += 1;
  return count;
}

int fileReadLine(int file, char* buf, int size) {
  OpenFile* f = findFile(file);
  if (!f) {
    if (buf && size > 0) buf[0] = '\0';
    return -1;
  }
  return readLineAt(f->data, f->pos, buf, size);
}

int fileReadByte(int file) {
  OpenFile* f = findFile(file);
  if (!f || f->pos >= f->data.size()) return 0xFF;
  return f->data[f->pos++];
}

int fileSize(int file) {
  OpenFile* f = findFile(file);
  return f ? static_cast<int>(f->data.size()) : -1;
}

int fileEof(int file) {
  OpenFile* f = findFile(file);
  return (!f || f->pos >= f->data.size()) ? 1 : 0;
}

void fileClose(int file) { openFiles.erase(file); }

bool writeFileAtomic(const char* sjisPath, const void* data, size_t size) {
  std::string path = hostPath(sjisPath);
  if (path.empty() || (size > 0 && !data)) return false;
  // Verifying a replay leaves the player's files as they were.
  if (host::verifying()) return true;
  std::string folder = path.substr(0, path.rfind('/'));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string tmp = path + kTemporarySuffix + "XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    reportSaveFailure(folder, errno);
    return false;
  }
  ::fchmod(fd, 0644);  // an ordinary file, not mkstemp's private one
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    ::unlink(tmp.c_str());
    reportSaveFailure(folder, error);
    return false;
  }
  syncFolder(folder);
  return true;
}

int removeLeftoverTemporaryFiles(const char* sjisFolder) {
  const std::string folder = hostPath(sjisFolder);
  if (folder.empty() || host::verifying()) return 0;
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || !isTemporaryName(it->path().filename().string())) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool fileExists(const char* sjisPath) {
  auto relative = relativeGamePath(sjisPath ? sjisPath : "");
  if (!relative) return false;
  if (isRegularFile(loosePathOf(*relative))) return true;
  ArchiveEntry entry;
  if (!archiveEntryOf(*relative, entry)) return false;
  for (const auto& name : entry.names)
    if (archiveHasEntry(entry.archive, name)) return true;
  return false;
}

bool removeFile(const char* sjisPath) {
  std::string path = hostPath(sjisPath);
  return !path.empty() && ::unlink(path.c_str()) == 0;
}

}  // namespace plat
