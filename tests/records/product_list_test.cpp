#include "records/product_list.h"

#include <gtest/gtest.h>

namespace {

std::vector<ProductRecord> parse(std::vector<std::string> lines) { return parseProductList(lines); }

TEST(ProductList, ReadsTheEightColumns) {
  const auto products = parse({"3,Shield,1500,250,5,Stops one hit,4,12\r"});
  ASSERT_EQ(products.size(), 1u);
  const ProductRecord& p = products[0];
  EXPECT_EQ(p.number, 3);
  EXPECT_EQ(p.name, "Shield");
  EXPECT_EQ(p.basePrice, 1500);
  EXPECT_EQ(p.priceStep, 250);
  EXPECT_EQ(p.maxLevel, 5);
  EXPECT_EQ(p.description, "Stops one hit");
  EXPECT_EQ(p.rateCost, 4);
  EXPECT_EQ(p.icon, 12);  // the CR of a CR LF line is not part of the last field
}

TEST(ProductList, LineRules) {
  const auto products = parse({
      "// number,name,price,step,max,description,cost,icon",
      "",
      "0,,Life,,,100,50,9,One more life,10,0",  // a run of commas is one separator
      ",,,",                                    // nothing but separators
      "1,Power,12abc,x,-3,Shots,5",             // leading digits only; missing icon
      "EOF",
      "2,After,1,1,1,Never read,1,1",
  });
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[0].name, "Life");
  EXPECT_EQ(products[0].basePrice, 100);
  EXPECT_EQ(products[0].rateCost, 10);
  EXPECT_EQ(products[1].basePrice, 12);
  EXPECT_EQ(products[1].priceStep, 0);
  EXPECT_EQ(products[1].maxLevel, -3);
  EXPECT_EQ(products[1].icon, 0);
}

TEST(ProductList, KeepsAtMostEightProducts) {
  std::vector<std::string> lines;
  for (int i = 0; i < 12; ++i) lines.push_back(std::to_string(i) + ",P,1,1,1,D,1,1");
  const auto products = parse(lines);
  ASSERT_EQ(products.size(), size_t{kMaxProducts});
  EXPECT_EQ(products.back().number, 7);
}

TEST(ProductList, ScoreRateIsClampedTo1Through100) {
  productList = parse({"0,A,1,1,1,D,10,0", "1,B,1,1,1,D,3,0", "2,C,1,1,1,D,-50,0", "3,D,1,1,1,D,2000000000,0"});
  struct Case {
    std::vector<int32_t> equipment;
    int32_t rate;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100}, {{2, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 77},
      {{9, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 1},    // floor
      {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 100},  // a negative cost cannot lift it past 100
      {{0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 1},    // a huge cost must not wrap to a high rate
      {{0, 0, 0, 0, 0, 0, 0, 0, 5, 5}, 100},  // products the list lacks cost nothing
  };
  for (const Case& c : cases) EXPECT_EQ(scoreRateFor(c.equipment), c.rate);
  productList.clear();
}

}  // namespace
