/*
 * Holds the translated label table, fills it from the language folder's labels.txt or from a
 * caller, and looks up built-in labels in it. parseLabelFile turns CP932 bytes into a map where
 * the first line for a key wins. loadFixedLabels and setFixedLabels replace the whole table, while
 * fixedLabel and placeFont read it, so the table must be loaded before drawing for translations to
 * show.
 */
#include "assets/fixed_labels.h"

#include <algorithm>
#include <vector>

#include "assets/bitmap_font_layout.h"
#include "assets/language.h"
#include "platform/platform.h"
#include "platform/sjis.h"

namespace {
// A function-local static, created on first use whatever the order of static initialisation.
std::map<std::string, std::string>& table() {
  static std::map<std::string, std::string> held;
  return held;
}

// Strips spaces only; tabs stay.
std::string_view trimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
}  // namespace

std::map<std::string, std::string> parseLabelFile(std::span<const uint8_t> bytes) {
  std::map<std::string, std::string> out;
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()),
                             std::min<size_t>(bytes.size(), kMaxLabelFileBytes));
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(pos, end - pos);
    // end + 1 may pass the size when the last line has no newline; the loop then ends.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("//")) continue;
    // The separator is a one-byte "|": the second byte of a two-byte
    // character may have the same value, so the scan steps over those.
    size_t bar = std::string_view::npos;
    for (size_t i = 0; i < line.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line[i]);
      if (plat::isSjisLead(byte)) {
        // Skips the second byte. A lead byte at the end of the line steps past the end and leaves
        // no separator.
        ++i;
        continue;
      }
      if (byte == '|') {
        bar = i;
        break;
      }
    }
    if (bar == std::string_view::npos) continue;
    const std::string_view key = trimRight(line.substr(0, bar));
    const std::string_view value = trimRight(line.substr(bar + 1));
    if (key.empty() || value.empty() || key.size() > kMaxLabelBytes || value.size() > kMaxLabelBytes) continue;
    if (key.find('\0') != std::string_view::npos || value.find('\0') != std::string_view::npos) continue;
    out.emplace(std::string(key), std::string(value));
  }
  return out;
}

void loadFixedLabels() {
  const std::string path = "lang\\" + languageFolder + "\\labels.txt";
  std::vector<uint8_t> bytes;
  // A missing or unreadable file empties the table, so labels from an earlier language do not
  // remain.
  table() = plat::readFile(path.c_str(), bytes) ? parseLabelFile(bytes) : std::map<std::string, std::string>{};
}

void setFixedLabels(std::map<std::string, std::string> labels) { table() = std::move(labels); }

std::string fixedLabel(std::string_view utf8) {
  const std::string builtIn = plat::sjis(utf8);
  const std::string_view key = trimRight(builtIn);
  const auto found = table().find(std::string(key));
  if (found == table().end()) return builtIn;
  // Example: built-in "ABC  " has the key "ABC". A translation "XY" is widened to "XY   ", five
  // bytes, while a translation longer than five bytes is kept whole.
  std::string out = found->second;
  // Padded labels stay padded to the same column.
  if (out.size() < builtIn.size() && key.size() < builtIn.size()) out.resize(builtIn.size(), ' ');
  return out;
}

int placeFont(const labels::Place& place) {
  // -1 means there is no smaller font, so nothing is measured.
  if (place.smallerFont < 0) return place.font;
  for (const char* label : place.labels)
    if (font::textAdvance(place.font, fixedLabel(label)) > place.width) return place.smallerFont;
  return place.font;
}
