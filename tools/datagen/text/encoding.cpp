/*
 * Converts generator text into the form the game reads. utf8ToCp932 runs a single iconv pass and
 * throws, naming the source and byte offset, when the input cannot be converted. toCrLf then
 * rewrites line ends.
 */
#include "tools/datagen/text/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace gen {

std::string utf8ToCp932(std::string_view utf8, std::string_view what) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert UTF-8 to CP932");
  // iconv needs non-const char pointers, so the input is copied.
  std::string in(utf8);
  std::string out(in.size() + 16, '\0');  // CP932 is never longer than UTF-8
  char* src = in.data();
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  // errno is saved before iconv_close can change it.
  const int err = errno;
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1) || srcLeft != 0) {
    // at is the offset of the first byte not converted; the message shows up to 12 bytes from
    // there.
    const size_t at = in.size() - srcLeft;
    throw std::runtime_error(std::string(what) + ": no CP932 form for the text at byte " + std::to_string(at) + " (" +
                             in.substr(at, 12) + ")" + (err == EILSEQ ? "" : " [iconv error]"));
  }
  out.resize(out.size() - dstLeft);
  return out;
}

std::string toCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // Every CR is dropped and one is put back before each LF, so "a\r\nb\n" becomes "a\r\nb\r\n".
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace gen
