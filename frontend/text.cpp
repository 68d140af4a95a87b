/*
 * Byte-level text helpers that step over CP932 text one character at a time, using charWidth so
 * that a separator or wrap point never falls inside a two-byte character.
 */
#include "frontend/text.h"

std::string clean_text(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\t') continue;
    // Only the CR of a CR LF pair is dropped; a lone CR is kept.
    if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') continue;
    out += in[i];
  }
  return out;
}

std::string take_field(std::string& buffer) {
  std::string field;
  for (size_t i = 0; i < buffer.size();) {
    const int width = text::charWidth(buffer, i);
    // Requiring width 1 keeps a trail byte that happens to equal "|" or ";" inside a two-byte
    // character from ending the field.
    if (width == 1 && (buffer[i] == '|' || buffer[i] == ';' || buffer[i] == '\n')) {
      // The separator is removed along with the field.
      buffer.erase(0, i + 1);
      return field;
    }
    field.append(buffer, i, width);
    i += width;
  }
  return field;
}

void wrap_script_lines(const std::vector<std::string>& script, std::vector<std::string>& display) {
  display.clear();
  for (const std::string& scriptLine : script) {
    // The limit is checked before each new display line, so the last script line kept may still be
    // cut short.
    if (static_cast<int>(display.size()) >= text::kMaxDisplayLines) return;
    display.emplace_back();
    int n = 0;
    for (size_t i = 0; i < scriptLine.size();) {
      // Example: once a line holds 50 bytes and the next character is a closing mark, that mark
      // joins the line, so a display line can exceed 50 bytes.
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
