#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <unordered_map>

namespace plat {

namespace {

// Converts with iconv, replacing what cannot be converted by `bad`.
std::string convert(const char* to, const char* from, std::string_view in, std::string_view bad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 2);
  char buf[256];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one byte (or the rest of a cut sequence).
      out.append(bad);
      ++src;
      --srcLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string sjis(std::string_view utf8) {
  // Literals are converted once and kept: callers use them every frame.
  static std::unordered_map<std::string, std::string> cache;
  auto it = cache.find(std::string(utf8));
  if (it != cache.end()) return it->second;
  std::string out = convert("CP932", "UTF-8", utf8, "?");
  cache.emplace(std::string(utf8), out);
  return out;
}

std::string utf8FromSjis(std::string_view cp932) {
  bool ascii = true;
  for (unsigned char c : cp932) ascii = ascii && c < 0x80;
  if (ascii) return std::string(cp932);
  return convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD");
}

}  // namespace plat
