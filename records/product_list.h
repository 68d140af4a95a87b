// The shop's products, read from the product list "up_data02\商品リスト.csv":
// one product per line, fields separated by commas (a run of commas is one
// separator), "//" comment lines and empty lines skipped, "EOF" ends the list.
// Columns: number, name, base price, price step, max level, description,
// score-rate cost, icon. Numbers convert like strtol base 10 (leading digits).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int kMaxProducts = 8;
constexpr int kProductLineBytes = 255;  // longest line read

struct ProductRecord {
  int32_t number = 0;
  std::string name;         // CP932
  std::string description;  // CP932
  int32_t basePrice = 0;    // price of the first level
  int32_t priceStep = 0;    // price increase per level already owned
  int32_t maxLevel = 0;     // level at which the product is sold out
  int32_t rateCost = 0;     // score-rate points lost per equipped level
  int32_t icon = 0;         // icon number 0..15 in the shop list
};

// The products in file order (at most kMaxProducts); empty when the file is missing.
extern std::vector<ProductRecord> productList;

// Parses the lines of a product list (line ends already removed; a trailing
// CR is ignored). Missing columns read as 0 or empty text.
std::vector<ProductRecord> parseProductList(std::span<const std::string> lines);

// Reads the file through the game's file layer; a missing file shows a
// message box with its path and leaves the list empty.
void readProductList();

// Score-rate points lost per equipped level of product i (0 for a product
// that the list does not have).
int32_t productRateCost(int product);

// 100 minus the equipped levels times their products' costs, clamped to 1..100.
int32_t scoreRateFor(std::span<const int32_t> equipment);
