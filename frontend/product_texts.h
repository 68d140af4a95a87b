// The shop's product names and descriptions in the player's language, from
// "list_shop_item.txt": one line per product 0..7, "name;description" (or
// "|" instead of ";"). The screens show these rather than the product list's
// own name and description columns.
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr int kProductTexts = 8;

struct ProductText {
  std::string name;         // CP932
  std::string description;  // CP932
};

extern std::array<ProductText, kProductTexts> productTexts;

// Splits one line: the name runs to the first one-byte ";" or "|", the
// description from there to the next one (or the line end). Two-byte
// characters are never split; tabs and CRs are dropped from both.
ProductText parseProductText(std::string_view line);

// Start-up: reads the texts of the language folder (a missing file shows its
// message box and leaves the texts empty).
void readProductTexts();
