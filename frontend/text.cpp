#include "frontend/text.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/sjis.h"

namespace text {
namespace {
// "。" "、" "」" "）" "】" as CP932 byte pairs.
constexpr unsigned char kClosingMarks[][2] = {
    {0x81, 0x42}, {0x81, 0x41}, {0x81, 0x76}, {0x81, 0x6A}, {0x81, 0x7A}};

bool isLineBreakCode(std::string_view text, size_t pos) {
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

std::string clean_text(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\t') continue;
    if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') continue;
    out += in[i];
  }
  return out;
}

std::string take_field(std::string& buffer) {
  std::string field;
  for (size_t i = 0; i < buffer.size();) {
    const int width = text::charWidth(buffer, i);
    if (width == 1 && (buffer[i] == '|' || buffer[i] == ';' || buffer[i] == '\n')) {
      buffer.erase(0, i + 1);
      return field;
    }
    field.append(buffer, i, width);
    i += width;
  }
  return field;
}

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
    if (n >= limit && !text::isClosingMark(textIn, i) && !newLine()) break;
    lines[line].append(textIn, i, charBytes);
    if (charBytes == 2) ++n;
    i += charBytes;
  }
  return static_cast<int>(lines.size()) - 1;
}

int draw_wrapped_text(int x, int y, int width, int spacing, std::string_view in) {
  std::vector<std::string> lines;
  const int count = break_lines(in, width, lines) + 1;
  const uint32_t white = plat::getColor(255, 255, 255);
  for (int k = 0; k < count; ++k) plat::drawString(x, y + k * spacing, lines[k].c_str(), white);
  return count;
}

void wrap_script_lines(const std::vector<std::string>& script, std::vector<std::string>& display) {
  display.clear();
  for (const std::string& scriptLine : script) {
    if (static_cast<int>(display.size()) >= text::kMaxDisplayLines) return;
    display.emplace_back();
    int n = 0;
    for (size_t i = 0; i < scriptLine.size();) {
      if (n >= text::kScriptWrapBytes && !text::isClosingMark(scriptLine, i)) {
        if (static_cast<int>(display.size()) >= text::kMaxDisplayLines) return;
        display.emplace_back();
        n = 0;
      }
      const int charBytes = text::charWidth(scriptLine, i);
      display.back().append(scriptLine, i, charBytes);
      n += charBytes;
      i += charBytes;
    }
  }
}
