/*
 * Supports the item list: product prices, the product table filled from productList and the
 * product texts, the mapping of rows to product numbers, a latch that repeats held directions, and
 * loading picture sheets cut into cells.
 */
#include "frontend/item_list.h"

#include <algorithm>
#include <string>

#include "assets/missing_image.h"
#include "frontend/product_texts.h"
#include "platform/platform.h"

namespace {
constexpr int kDirectionBits = 15;
constexpr int64_t kHighestPrice = 99999999;
}  // namespace

itemListClass::itemListClass() { rows.fill(-1); }

int32_t productPrice(const ProductRecord& p, int32_t level) {
  // Computed in 64 bits so level times step cannot overflow; level 3, step 500, base 1000 gives
  // 2500, then clamped to 0..99999999.
  const int64_t price = int64_t{level} * p.priceStep + p.basePrice;
  return static_cast<int32_t>(std::clamp<int64_t>(price, 0, kHighestPrice));
}

bool itemListClass::on_list(int product) { return product >= 0 && product < static_cast<int>(productList.size()); }

void itemListClass::fill_products() {
  products.fill(ProductRecord{});
  // At most kOwnedItemSlots products are copied; the texts then overwrite the names and
  // descriptions of the first kProductTexts.
  for (int p = 0; p < static_cast<int>(productList.size()) && p < kOwnedItemSlots; ++p) products[p] = productList[p];
  for (int p = 0; p < kProductTexts; ++p) {
    products[p].name = productTexts[p].name;
    products[p].description = productTexts[p].description;
  }
}

int itemListClass::row_product(int row) const {
  if (row < 0 || row >= item_count || row >= kOwnedItemSlots) return -1;
  return rows[row];
}

void itemListClass::set_rows(const std::vector<int>& productNumbers) {
  rows.fill(-1);
  const size_t count = std::min(productNumbers.size(), rows.size());
  std::copy_n(productNumbers.begin(), count, rows.begin());
  item_count = static_cast<int32_t>(count);
}

void itemListClass::update_latch(int bits, int repeatFrom) {
  latch_open(bits);
  if ((bits & kDirectionBits) == 0) {
    hold_frames = 0;
  } else if (++hold_frames >= repeatFrom) {
    key_latch = 0;
  }
}

// Cursor 10, 12 items and 5 shown give max(2, min(10, 9)) = 9.
int itemListClass::first_shown(int shown) const { return std::max(2, std::min(cursor, item_count - shown + 2)); }

void itemListClass::load_sheet(uicuts::Id id, const std::function<int*(int, int)>& cellOf) {
  const uicuts::Sheet& sheet = uicuts::sheet(id);
  const std::string path(sheet.path);
  const int handle = plat::loadImage(path.c_str());
  if (handle < 0) missingImage(path.c_str());
  // A 0 entry in sheets is reused before the list grows.
  auto held = std::find(sheets().begin(), sheets().end(), 0);
  if (held == sheets().end()) {
    sheets().push_back(handle);
  } else {
    *held = handle;
  }
  // Each run cuts count cells, stepping by dx and dy; a null from cellOf skips that cell.
  for (const uicuts::Run& run : sheet.runs)
    for (int k = 0; k < run.count; ++k)
      if (int* cell = cellOf(run.slot, run.index + k))
        *cell = plat::cutImage(handle, run.x + k * run.dx, run.y + k * run.dy, run.w, run.h);
}

void itemListClass::draw_icon(int number, int x, int y) {
  if (number < 0 || number >= static_cast<int>(icons().size())) return;
  plat::drawRotated(x, y, 1.0, 0.0, icons()[number], true);
}
