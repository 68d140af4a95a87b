// Reading the product list through the game's file layer.
#include <string>
#include <vector>

#include "assets/fixed_labels.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "records/product_list.h"

void readProductList() {
  // Converted once and kept for every later call.
  static const std::string path = plat::sjis("up_data02\\商品リスト.csv");
  productList.clear();
  const int file = plat::fileOpen(path.c_str());
  // A handle of 0 counts as a failed open; the list then stays empty.
  if (file == 0) {
    const std::string caption = fixedLabel(labels::kCannotRead);
    plat::messageBox(path.c_str(), caption.c_str());
    return;
  }
  std::vector<std::string> lines;
  char line[kProductLineBytes + 1];
  while (plat::fileReadLine(file, line, sizeof line) >= 0) lines.emplace_back(line);
  plat::fileClose(file);
  productList = parseProductList(lines);
}
