/*
 * Checks and unpacks uploaded replay files. replayInBody finds the file in a request body, either
 * the whole body or one part of a multipart form, and returns a view into the caller's body.
 * readReplayHeader checks the length, the tag and the mode, then reads the little-endian header
 * fields. replayHash gives the key the store indexes, and replayDate formats the date the store
 * keeps. The case-insensitive prefix, trim and parameter helpers serve only the multipart parsing.
 */
#include "server/replay_upload.h"

#include <cstdio>
#include <cstring>

namespace scored {

namespace {

constexpr std::string_view kTag = "velkaro04v120";

// Builds the value from the highest byte down, so bytes 01 00 00 00 give 1 and FF FF FF FF gives
// -1 after the cast. The caller must make sure offset+4 lies inside bytes; readReplayHeader does
// this by checking the exact length first.
int32_t readInt32(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return static_cast<int32_t>(value);
}

// Always returns nullopt, so each refusal can set the optional `why` and return in a single line.
std::optional<ReplayHeader> refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

// ASCII-only and independent of the locale, which is all that header names and keywords need.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (lower(text[i]) != lower(prefix[i])) return false;
  return true;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The value of `name=` among the ';'-separated parameters of a header value,
// without its quotes (no escapes inside: browsers send none in these).
std::optional<std::string_view> parameter(std::string_view value, std::string_view name) {
  // Scanning starts after the first ';', so the leading token such as "form-data" is never read as
  // a parameter. For example, `form-data; name="replay"; filename="a.dat"` with name "name" yields
  // `replay`.
  size_t at = value.find(';');
  while (at != std::string_view::npos) {
    const size_t next = value.find(';', at + 1);
    std::string_view item = trim(value.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
    // The '=' check right after the name keeps "name" from matching "names=...". An item such as
    // "filename=" does not start with "name" at all.
    if (startsWithNoCase(item, name) && item.size() > name.size() && item[name.size()] == '=') {
      std::string_view v = item.substr(name.size() + 1);
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      return v;
    }
    at = next;
  }
  return std::nullopt;
}

// True when a part's headers name it form field `field`.
bool partIsField(std::string_view headers, std::string_view field) {
  // Only the first Content-Disposition line decides the answer. A part without one is never the
  // field.
  size_t start = 0;
  while (start < headers.size()) {
    size_t end = headers.find("\r\n", start);
    if (end == std::string_view::npos) end = headers.size();
    const std::string_view line = headers.substr(start, end - start);
    if (startsWithNoCase(line, "content-disposition:")) {
      const std::string_view value = trim(line.substr(std::strlen("content-disposition:")));
      if (!startsWithNoCase(value, "form-data")) return false;
      const auto name = parameter(value, "name");
      return name && *name == field;
    }
    start = end + 2;
  }
  return false;
}

}  // namespace

std::optional<ReplayHeader> readReplayHeader(std::string_view bytes, std::string* why) {
  // The exact size is checked first, so every fixed offset read below lies inside bytes.
  if (bytes.size() != kReplayBytes) return refuse(why, "not a replay: a replay file is 216104 bytes");
  // The tag must be followed by a zero byte, so a longer tag that only starts with kTag is
  // refused.
  if (bytes.substr(0, kTag.size()) != kTag || bytes[kTag.size()] != '\0')
    return refuse(why, "not a replay of this version (wrong tag)");
  ReplayHeader header;
  const std::string_view name = bytes.substr(16, 8);
  // The name is cut at its first zero byte. If none of the 8 bytes is zero, all 8 are kept.
  header.name = std::string(name.substr(0, name.find('\0')));
  header.score = readInt32(bytes, 24);
  header.character = readInt32(bytes, 28);
  header.mode = readInt32(bytes, 32);
  header.year = readInt32(bytes, 44);
  header.month = readInt32(bytes, 48);
  header.day = readInt32(bytes, 52);
  // Only the mode is range-checked. Score, character and date are taken as they stand.
  if (header.mode < 0 || header.mode >= kReplayModes) return refuse(why, "not a mode of the game (0..8)");
  return header;
}

std::optional<std::string_view> replayInBody(std::string_view contentType, std::string_view body) {
  // Any other content type, including an empty one, means the body itself is the file, and
  // readReplayHeader then judges it.
  if (!startsWithNoCase(trim(contentType), "multipart/form-data")) return body;
  const auto boundary = parameter(contentType, "boundary");
  // A missing or empty boundary is refused, and so is one longer than 200 bytes.
  if (!boundary || boundary->empty() || boundary->size() > 200) return std::nullopt;
  const std::string opening = "--" + std::string(*boundary);
  const std::string delimiter = "\r\n" + opening;
  // The first delimiter may stand at the very start (no preamble).
  size_t at = body.substr(0, opening.size()) == opening ? 0 : body.find(delimiter);
  if (at == std::string_view::npos) return std::nullopt;
  // Steps past the delimiter that was found, which is shorter when it stood at the start without
  // its leading CRLF.
  at += at == 0 && body.substr(0, opening.size()) == opening ? opening.size() : delimiter.size();
  for (;;) {
    if (body.substr(at, 2) == "--") return std::nullopt;  // the closing delimiter: no such part
    if (body.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    const size_t headersEnd = body.find("\r\n\r\n", at);
    if (headersEnd == std::string_view::npos) return std::nullopt;
    // The slice keeps the last header line's CRLF, so partIsField splits every line the same way.
    const std::string_view headers = body.substr(at, headersEnd - at + 2);
    const size_t contentStart = headersEnd + 4;
    // The content ends before the CRLF that leads the next delimiter, so the file's bytes come
    // back unchanged.
    const size_t contentEnd = body.find(delimiter, contentStart);
    if (contentEnd == std::string_view::npos) return std::nullopt;
    // The first part named "replay" wins, and any later ones are never looked at.
    if (partIsField(headers, "replay")) return body.substr(contentStart, contentEnd - contentStart);
    at = contentEnd + delimiter.size();
  }
}

// FNV-1a with its standard 64-bit offset basis and prime: each byte is XORed in, then the hash is
// multiplied. The cast to signed keeps all 64 bits, so the result fits an SQLite INTEGER.
int64_t replayHash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return static_cast<int64_t>(hash);
}

std::string replayDate(const ReplayHeader& header) {
  char text[48];
  // The fields are printed unchecked, and 48 bytes holds even three full-width negative numbers.
  // For example, year 12, month 3, day 9 gives "0012/03/09".
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", header.year, header.month, header.day);
  return text;
}

}  // namespace scored
