/*
 * Loads the shop's product texts: readProductTexts clears the array, then parses each line read
 * into the next slot. Fields are split with charWidth, so separators and skipped bytes are matched
 * only as one-byte characters.
 */
#include "frontend/product_texts.h"

#include "frontend/text.h"
#include "frontend/text_file.h"

std::array<ProductText, kProductTexts> productTexts;

namespace {

bool isSeparator(std::string_view text, size_t pos) {
  return text::charWidth(text, pos) == 1 && (text[pos] == ';' || text[pos] == '|');
}

// The text from `pos` up to the next separator; `pos` is left after it (or
// at the end).
std::string takeUntilSeparator(std::string_view line, size_t& pos) {
  std::string field;
  while (pos < line.size()) {
    if (isSeparator(line, pos)) {
      ++pos;
      break;
    }
    const int width = text::charWidth(line, pos);
    // A tab or CR byte is dropped only when it stands as a one-byte character; the same value as
    // the second byte of a two-byte character is kept.
    if (!(width == 1 && (line[pos] == '\t' || line[pos] == '\r'))) field.append(line, pos, width);
    pos += width;
  }
  return field;
}

}  // namespace

ProductText parseProductText(std::string_view line) {
  size_t pos = 0;
  ProductText text;
  text.name = takeUntilSeparator(line, pos);
  text.description = takeUntilSeparator(line, pos);
  return text;
}

void readProductTexts() {
  productTexts = {};
  size_t next = 0;
  readLangTextFile("list_shop_item.txt", EmptyLines::kSkip, [&next](const std::string& line) {
    productTexts[next++] = parseProductText(line);
    // The callback reports whether a slot is still free; after the eighth line it returns false.
    return next < productTexts.size();
  });
}
