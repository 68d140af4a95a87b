// up_data02\商品リスト.csv: the shop's products.
#include "fuzz/fuzz_lines.h"
#include "records/product_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One byte more than kProductLineBytes, so that a full line still fits with its terminating
  // zero.
  const std::vector<std::string> lines = fuzz::readLines(fuzz::bytes(data, size), kProductLineBytes + 1);
  productList = parseProductList(lines);
  // Also asks for the two products past the end of the list.
  for (int product = 0; product < static_cast<int>(productList.size()) + 2; ++product) (void)productRateCost(product);
  return 0;
}
