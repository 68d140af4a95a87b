/*
 * Parses product-list lines into ProductRecord values and derives score rates from them.
 * parseProductList drops a trailing CR, stops at "EOF" and skips comments and empty lines. It
 * splits each remaining line into comma fields, maps them by column and keeps the first
 * kMaxProducts products. productRateCost and scoreRateFor read the global productList, so their
 * results depend on readProductList having filled it.
 */
#include "records/product_list.h"

#include <algorithm>

#include "records/decimal_text.h"

std::vector<ProductRecord> productList;

namespace {

// Fields between commas; a run of commas is one separator, so none is empty.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ',') ++pos;
    if (pos == line.size()) break;
    const size_t end = std::min(line.find(',', pos), line.size());
    fields.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return fields;
}

ProductRecord productFromFields(const std::vector<std::string_view>& fields) {
  // Columns count from 1. Any column past the last field reads as empty text, which leadingDecimal
  // turns into 0.
  auto field = [&](size_t column) { return column <= fields.size() ? fields[column - 1] : std::string_view{}; };
  ProductRecord p;
  p.number = leadingDecimal(field(1));
  p.name = field(2);
  p.basePrice = leadingDecimal(field(3));
  p.priceStep = leadingDecimal(field(4));
  p.maxLevel = leadingDecimal(field(5));
  p.description = field(6);
  p.rateCost = leadingDecimal(field(7));
  p.icon = leadingDecimal(field(8));
  return p;
}

}  // namespace

std::vector<ProductRecord> parseProductList(std::span<const std::string> lines) {
  std::vector<ProductRecord> products;
  for (const std::string& raw : lines) {
    std::string_view line = raw;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == "EOF") break;
    if (line.empty() || line.starts_with("//")) continue;
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.empty()) continue;  // only commas: nothing to read
    // Lines past the limit are still scanned until "EOF" but are dropped.
    if (products.size() < size_t{kMaxProducts}) products.push_back(productFromFields(fields));
  }
  return products;
}

int32_t productRateCost(int product) {
  if (product < 0 || product >= static_cast<int>(productList.size())) return 0;
  return productList[product].rateCost;
}

int32_t scoreRateFor(std::span<const int32_t> equipment) {
  // 64-bit so that crafted costs cannot wrap the sum past the clamp.
  int64_t rate = 100;
  // Entry i of equipment is the level of product i. For example, levels {2, 1} with costs 10 and
  // 30 give 100 - 20 - 30 = 50.
  for (size_t i = 0; i < equipment.size(); ++i) rate -= int64_t{equipment[i]} * productRateCost(static_cast<int>(i));
  return static_cast<int32_t>(std::clamp<int64_t>(rate, 1, 100));
}
