/*
 * break_lines walks the text one character at a time, using charWidth so a two-byte character
 * stays whole. It counts width in byte units and opens a new line on "#r", or at the limit unless
 * the character is a closing mark. draw_wrapped_text draws the resulting lines in white.
 */
#include "assets/text_wrap.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/sjis.h"

namespace text {
namespace {
// "。" "、" "」" "）" "】" as CP932 byte pairs.
constexpr unsigned char kClosingMarks[][2] = {{0x81, 0x42}, {0x81, 0x41}, {0x81, 0x76}, {0x81, 0x6A}, {0x81, 0x7A}};

bool isLineBreakCode(std::string_view text, size_t pos) {
  // The pos + 1 check keeps a lone '#' at the end from reading past the text.
  return text[pos] == '#' && pos + 1 < text.size() && text[pos + 1] == 'r';
}
}  // namespace

int charWidth(std::string_view text, size_t pos) {
  const bool lead = plat::isSjisLead(static_cast<unsigned char>(text[pos]));
  return lead && pos + 1 < text.size() ? 2 : 1;
}

bool isClosingMark(std::string_view text, size_t pos) {
  if (charWidth(text, pos) != 2) return false;
  const auto first = static_cast<unsigned char>(text[pos]);
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  return std::any_of(std::begin(kClosingMarks), std::end(kClosingMarks),
                     [&](const unsigned char* mark) { return mark[0] == first && mark[1] == second; });
}
}  // namespace text

int break_lines(std::string_view in, int width, std::vector<std::string>& lines) {
  const std::string_view textIn = in.substr(0, text::kMaxTextBytes);
  const int limit = 2 * width - 2;
  lines.assign(1, std::string());
  int line = 0;
  int n = 0;
  // A break opens the next line; past the table's last line the rest of the
  // text is dropped.
  auto newLine = [&] {
    ++line;
    n = 0;
    // At the 64th break no line is added and false is returned, so the loop stops before
    // lines[line] is indexed out of range.
    if (line < text::kMaxWrappedLines) lines.emplace_back();
    return line < text::kMaxWrappedLines;
  };
  for (size_t i = 0; i < textIn.size();) {
    if (text::isLineBreakCode(textIn, i)) {
      i += 2;
      if (!newLine()) break;
      continue;
    }
    const int charBytes = text::charWidth(textIn, i);
    ++n;
    // The limit check runs before a two-byte character's second unit is counted. Example: with
    // width 19 the limit is 36, so the 19th two-byte character sees n = 37 and moves to a new
    // line. A closing mark stays on its line even past the limit.
    if (n >= limit && !text::isClosingMark(textIn, i) && !newLine()) break;
    lines[line].append(textIn, i, charBytes);
    if (charBytes == 2) ++n;
    i += charBytes;
  }
  // When text is cut at the 64th line, this returns 63.
  return static_cast<int>(lines.size()) - 1;
}

int draw_wrapped_text(int x, int y, int width, int spacing, std::string_view in) {
  std::vector<std::string> lines;
  const int count = break_lines(in, width, lines) + 1;
  const uint32_t white = plat::getColor(255, 255, 255);
  for (int k = 0; k < count; ++k) plat::drawString(x, y + k * spacing, lines[k].c_str(), white);
  return count;
}
