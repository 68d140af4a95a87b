// The shop and the equipment screen run headless inside the test process on
// products of the test's own (their pictures are not loaded: only the rules
// are exercised here; the scripted tests of tests/app show the screens).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/language.h"
#include "frontend/product_texts.h"
#include "frontend/shop_loop.h"
#include "frontend/weapon_select_loop.h"
#include "platform/sjis.h"
#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/product_list.h"
#include "tests/platform/temp_game_folder.h"
#include "world/game_state.h"
#include "world/run_state.h"

namespace {

// Input bits as the scenes read them; kThird stands for an extra button, used to show that OK
// pressed together with another bit is not taken as a purchase.
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32, kThird = 64;

// Sets only the five fields the shop and equipment rules read; every other field keeps
// ProductRecord's default.
ProductRecord product(int32_t base, int32_t step, int32_t maxLevel, int32_t rateCost, int32_t icon) {
  ProductRecord p;
  p.basePrice = base;
  p.priceStep = step;
  p.maxLevel = maxLevel;
  p.rateCost = rateCost;
  p.icon = icon;
  return p;
}

class ItemScreens : public platform_test::HeadlessTest {
 protected:
  // Every test starts with nothing owned, a fresh run state, debug off and the same three
  // products, so a test's purchases and levels never leak into the next one.
  void SetUp() override {
    HeadlessTest::SetUp();
    setDefaultKeyConfig(keyConfig);
    languageFolder = "jp";
    debugState.enabled = 0;
    clearOwnedItems();
    run = RunState{};
    // Product 0 costs 1000 plus 500 a level up to level 2, product 1 a flat 3000 up to level 5;
    // their rate costs of 10 and 30 points a level are what the score-rate test subtracts.
    productList = {product(1000, 500, 2, 10, 0), product(3000, 0, 5, 30, 1), product(200, 100, 9, 5, 3)};
    productTexts = {};
    // Only product 1 gets texts, so the shop test can see that a name reaches the matching entry
    // of shop.products.
    productTexts[1] = {"Boots", "Faster"};
    // The shop's message lines and the equipment comment are written into the temporary folder, so
    // the scenes read them from there under the "jp" language folder.
    folder.write("lang/jp/list_shop_message.txt", "Welcome\r\nToo dear\r\nThanks\r\nBye\r\nBye!\r\n");
    folder.write("lang/jp/comment_equip.txt", "Choose\r\n");
  }
  void TearDown() override {
    // The product list and texts are globals of the process; clearing them keeps later tests from
    // seeing this fixture's products.
    productList.clear();
    productTexts = {};
    HeadlessTest::TearDown();
  }
  template <typename Scene>
  static void tap(Scene& scene, int bits) {
    scene.update(bits);
    scene.update(0);
  }
  // Counts the popups that are active and show the given message, so a test can tell which message
  // is on screen and that it appears once.
  static int activePopups(const shopLoop& shop, int message) {
    int n = 0;
    for (const dMenu& p : shop.popups) n += p.active == 1 && p.image_index == message;
    return n;
  }
};

TEST_F(ItemScreens, ShopOffersTheFirstSevenListedProductsAndShowsTheirTexts) {
  // Product 2 is sold out at level 9, yet set_up puts it back on sale; index 40 lies beyond the
  // three listed products.
  ownedItems[2] = {kSoldOut, 9};
  ownedItems[40] = {kSoldOut, 1};  // a product the list does not have is never shown
  shopLoop shop;
  shop.set_up();
  EXPECT_EQ(shop.item_count, 3);
  // Rows hold product indices in list order, and -1 marks the first unused row.
  EXPECT_EQ(std::vector<int32_t>(shop.rows.begin(), shop.rows.begin() + 4), (std::vector<int32_t>{0, 1, 2, -1}));
  EXPECT_EQ(ownedItems[2].state, kOnSale);     // sold out, yet offered again
  EXPECT_EQ(ownedItems[3].state, kNotOnSale);  // the list has only three products
  EXPECT_EQ(shop.products[1].name, "Boots");
  EXPECT_EQ(shop.products[1].basePrice, 3000);
  EXPECT_EQ(activePopups(shop, shopLoop::kWelcome), 1);
}

TEST_F(ItemScreens, BuyingTakesThePriceRaisesTheLevelAndSellsOut) {
  money = 2600;
  shopLoop shop;
  shop.set_up();
  shop.update(0);
  // Price at level 0 is the base 1000, at level 1 it is 1000 + 500 = 1500, so 2600 - 1000 - 1500
  // leaves 100.
  tap(shop, kOk);  // product 0, level 0: 1000
  EXPECT_EQ(money, 1600);
  EXPECT_EQ(ownedItems[0].level, 1);
  EXPECT_EQ(ownedItems[0].state, kOnSale);
  EXPECT_EQ(activePopups(shop, shopLoop::kBought), 1);
  tap(shop, kOk);  // level 1: 1500, and the second level is the last
  EXPECT_EQ(money, 100);
  EXPECT_EQ(ownedItems[0], (OwnedItem{kSoldOut, 2}));
  // Money is raised so that only the sold-out state, not the price, can block this purchase.
  money = 5000;
  tap(shop, kOk);  // sold out and affordable: nothing
  EXPECT_EQ(money, 5000);
  EXPECT_EQ(ownedItems[0].level, 2);
  money = 2999;
  tap(shop, kDown);
  tap(shop, kOk);  // too little money for product 1
  EXPECT_EQ(money, 2999);
  EXPECT_EQ(ownedItems[1].level, 0);
  EXPECT_EQ(activePopups(shop, shopLoop::kTooExpensive), 1);
  tap(shop, kOk | kThird);  // OK with another button is no purchase
  EXPECT_EQ(activePopups(shop, shopLoop::kTooExpensive), 1);

  // Next visit: the sold-out product is on sale again for one more level.
  shopLoop again;
  // On a new visit set_up puts the sold-out product back on sale; level 2 costs 1000 + 2 × 500 =
  // 2000, which leaves exactly 0.
  again.set_up();
  EXPECT_EQ(ownedItems[0].state, kOnSale);
  money = 2000;
  again.update(0);
  tap(again, kOk);
  EXPECT_EQ(money, 0);
  EXPECT_EQ(ownedItems[0], (OwnedItem{kSoldOut, 3}));
}

TEST_F(ItemScreens, PricesAreHeldWithinNinetyNineMillion) {
  // 99999000 + 500 gives 99999500; level 2 would reach 100000000 and is held at 99999999. Base
  // plus nine steps of two billion would overflow int32, and the result is still the cap; -50 + 10
  // = -40 is raised to 0.
  const ProductRecord dear = product(99999000, 500, 10, 0, 0);
  EXPECT_EQ(productPrice(dear, 1), 99999500);
  EXPECT_EQ(productPrice(dear, 2), 99999999);
  EXPECT_EQ(productPrice(product(2000000000, 2000000000, 10, 0, 0), 9), 99999999);  // no wrap
  EXPECT_EQ(productPrice(product(-50, 10, 10, 0, 0), 1), 0);
  productList[0] = dear;
  // At level 7 the price would be 99999000 + 3500 = 100002500, capped to 99999999, so one OK
  // leaves 1.
  ownedItems[0].level = 7;
  money = 100000000;
  shopLoop shop;
  shop.set_up();
  shop.update(0);
  shop.update(kOk);
  EXPECT_EQ(money, 1);
}

TEST_F(ItemScreens, ShopCursorStopsAtTheEndsAndRepeatsFromTheEleventhHeldFrame) {
  // Seven products at price 1 give seven rows, enough to test both ends of the cursor and the
  // shown window.
  productList.resize(7, product(1, 0, 1, 0, 0));
  shopLoop shop;
  shop.set_up();
  shop.update(0);
  tap(shop, kUp);
  EXPECT_EQ(shop.cursor, 0);
  // The first held frame moves to row 1 and frames 2 to 10 wait; the 11th and 12th each step,
  // giving row 3. Ten more frames would pass row 6, where the cursor stops.
  for (int frame = 1; frame <= 10; ++frame) shop.update(kDown);
  EXPECT_EQ(shop.cursor, 1);  // the first held frame moves, then the key waits
  shop.update(kDown);         // 11th held frame: the move repeats every frame
  shop.update(kDown);
  EXPECT_EQ(shop.cursor, 3);
  for (int frame = 0; frame < 10; ++frame) shop.update(kDown);
  EXPECT_EQ(shop.cursor, 6);  // no wrap past the last row
  EXPECT_EQ(shop.first_shown(shopLoop::kShownRows), 5);
}

TEST_F(ItemScreens, LeavingShowsItsMessageIgnoresKeysAndEndsAfterSixtyFrames) {
  // Runs once leaving empty-handed and once after buying product 0 for 1000, since the goodbye
  // message depends on whether anything was bought.
  for (bool buy : {false, true}) {
    money = 1000;
    clearOwnedItems();
    money = 1000;
    shopLoop shop;
    shop.set_up();
    shop.update(0);
    if (buy) tap(shop, kOk);
    shop.update(kCancel);
    EXPECT_EQ(activePopups(shop, buy ? shopLoop::kByeAfterBuying : shopLoop::kByeEmptyHanded), 1);
    EXPECT_EQ(activePopups(shop, buy ? shopLoop::kByeEmptyHanded : shopLoop::kByeAfterBuying), 0);
    // The frame of the cancel is the first of 60; keys count for nothing meanwhile.
    for (int frame = 2; frame < 60; ++frame) shop.update(frame % 2 ? kOk : kDown);
    EXPECT_EQ(shop.done, 0);
    EXPECT_EQ(shop.cursor, 0);
    EXPECT_EQ(ownedItems[0].level, buy ? 1 : 0);
    shop.update(0);
    EXPECT_EQ(shop.done, 1);
  }
}

TEST_F(ItemScreens, ShopDebugButtonsOnlyInDebugMode) {
  for (int debug : {0, 1}) {
    debugState.enabled = debug;
    money = 0;
    ownedItems[1] = {kSoldOut, 5};
    shopLoop shop;
    shop.set_up();
    // 2048 and 1024 are raw bits outside the named keys; in debug mode these frames give 20000
    // money and put product 1 back to level 0, and with debug off they change nothing.
    shop.update(2048);
    shop.update(2048);
    shop.update(1024);
    EXPECT_EQ(money, debug ? 20000 : 0);
    EXPECT_EQ(ownedItems[1].level, debug ? 0 : 5);
  }
}

TEST_F(ItemScreens, NewerPopupsAreYounger) {
  shopLoop shop;
  shop.set_up();
  // Ten frames age the welcome popup first; popups stay in the order they were started, so index 0
  // is the welcome and index 1 the new message.
  for (int frame = 0; frame < 10; ++frame) shop.update(0);
  shop.start_message(shopLoop::kBought);
  shop.update(0);
  EXPECT_EQ(shop.popups[0].image_index, shopLoop::kWelcome);
  EXPECT_EQ(shop.popups[1].image_index, shopLoop::kBought);
  EXPECT_GT(shop.popups[0].age, shop.popups[1].age);
  EXPECT_EQ(shop.popups[1].age, 2);
}

TEST_F(ItemScreens, EmptyProductListGivesAnEmptyShopAndNoEquipmentScreen) {
  productList.clear();
  // Product 0 has a level but is not listed, so the equipment screen has no rows, ends inside
  // set_up and leaves the rate at 100.
  ownedItems[0] = {kOnSale, 3};
  shopLoop shop;
  shop.set_up();
  EXPECT_EQ(shop.item_count, 0);
  shop.update(0);
  shop.update(kOk);  // nothing to buy, nothing breaks
  weaponSelectLoop equip;
  equip.set_up();
  EXPECT_EQ(equip.done, 1);
  EXPECT_EQ(run.scoreRate, 100);
}

TEST_F(ItemScreens, EquipmentListsOwnedProductsAndEndsAtOnceWithNone) {
  {
    weaponSelectLoop equip;
    equip.set_up();
    EXPECT_EQ(equip.item_count, 0);
    EXPECT_EQ(equip.done, 1);
    EXPECT_EQ(run.scoreRate, 100);
  }
  // Only products 1 and 2 are owned, so the rows hold those indices and then -1.
  ownedItems[1].level = 2;
  ownedItems[2].level = 1;
  weaponSelectLoop equip;
  equip.set_up();
  EXPECT_EQ(equip.done, 0);
  EXPECT_EQ(std::vector<int32_t>(equip.rows.begin(), equip.rows.begin() + 3), (std::vector<int32_t>{1, 2, -1}));
}

TEST_F(ItemScreens, EquipmentLevelsWrapAndOkEquipsEverything) {
  ownedItems[0].level = 2;
  ownedItems[1].level = 3;
  weaponSelectLoop equip;
  equip.set_up();
  equip.update(0);
  tap(equip, kLeft);  // 0 wraps to the owned level
  EXPECT_EQ(run.equipment[0], 2);
  tap(equip, kRight);  // above the owned level wraps to 0
  EXPECT_EQ(run.equipment[0], 0);
  // Row 1 starts at 0, and one Right raises it to 1; with two rows a further Down keeps the cursor
  // on row 1.
  tap(equip, kDown);
  tap(equip, kRight);
  EXPECT_EQ(run.equipment[1], 1);
  tap(equip, kDown);  // no wrap past the last row
  EXPECT_EQ(equip.cursor, 1);
  // OK sets every row to its owned level (2 and 3) but does not close the screen; only Cancel
  // does.
  tap(equip, kOk);
  EXPECT_EQ(run.equipment[0], 2);
  EXPECT_EQ(run.equipment[1], 3);
  EXPECT_EQ(equip.done, 0);
  tap(equip, kCancel);
  EXPECT_EQ(equip.done, 1);
}

TEST_F(ItemScreens, EquipmentDirectionsRepeatFromTheThirtyFirstHeldFrame) {
  ownedItems[1].level = 5;
  weaponSelectLoop equip;
  equip.set_up();
  equip.update(0);
  // Thirty held frames give a single step; the 31st and 32nd each step again, from 1 to 3.
  for (int frame = 1; frame <= 30; ++frame) equip.update(kRight);
  EXPECT_EQ(run.equipment[1], 1);
  equip.update(kRight);
  equip.update(kRight);
  EXPECT_EQ(run.equipment[1], 3);
}

TEST_F(ItemScreens, EquipmentScoreRateHasAFloorOfOne) {
  // After Right on row 0 alone the rate is 100 - 10 = 90; with every row at its owned level it
  // would be 100 - 20 - 150 = -70, raised to the floor of 1.
  ownedItems[0].level = 2;  // 10 points a level
  ownedItems[1].level = 5;  // 30 points a level
  weaponSelectLoop equip;
  equip.set_up();
  equip.update(0);
  tap(equip, kRight);
  EXPECT_EQ(scoreRateFor(run.equipment), 90);
  tap(equip, kOk);
  EXPECT_EQ(scoreRateFor(run.equipment), 1);  // 100 - 20 - 150
  EXPECT_EQ(run.scoreRate, 100);              // computed when the screen ends
}

TEST_F(ItemScreens, EquipmentEndsAfter3600Frames) {
  ownedItems[0].level = 1;
  weaponSelectLoop equip;
  equip.set_up();
  // A Down every seventh frame does not restart the timer, so the 3600th update still ends the
  // screen.
  for (int frame = 1; frame < 3600; ++frame) equip.update(frame % 7 == 0 ? kDown : 0);
  EXPECT_EQ(equip.done, 0);
  equip.update(0);
  EXPECT_EQ(equip.done, 1);
}

TEST_F(ItemScreens, EquipmentValueColumn) {
  struct Case {
    int product, level;
    const char* text;
  } cases[] = {
      {0, 0, "       3HP"}, {0, 2, "       5HP"}, {1, 3, "+     30 %"}, {3, 10, "+    100 %"},
      {4, 0, "   1.00 ms"}, {4, 3, "   2.50 ms"}, {6, 1, "+     10 %"}, {7, 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(weaponSelectLoop::value_text(c.product, c.level), c.text) << c.product;
}

TEST_F(ItemScreens, ProductTextsFileFollowsTheListRules) {
  // A line opening with "//" and a blank line take no entry, so "Arrow" lands at index 1; "EOF"
  // stops reading before "Late". Index 5 losing "old" shows that every entry is cleared before
  // reading.
  folder.write("lang/jp/list_shop_item.txt", "// names\r\nWings;Lives\r\n\r\nArrow|Damage\r\nEOF\r\nLate;never\r\n");
  productTexts[5] = {"old", "old"};
  readProductTexts();
  EXPECT_EQ(productTexts[0].name, "Wings");
  EXPECT_EQ(productTexts[0].description, "Lives");
  EXPECT_EQ(productTexts[1].name, "Arrow");
  EXPECT_EQ(productTexts[2].name, "");
  EXPECT_EQ(productTexts[5].name, "");
}

TEST(ProductTexts, NameAndDescriptionSplit) {
  struct Case {
    std::string line, name, description;
  } cases[] = {
      {"Wings;One more life", "Wings", "One more life"},
      {"Wings|One|two", "Wings", "One"},
      {"Wings", "Wings", ""},
      {"Wi\tngs;One\r", "Wings", "One"},
      {";only a description", "", "only a description"},
      {plat::sjis("ポ;x"), plat::sjis("ポ"), "x"},  // the second byte of ポ is "|"
  };
  for (const Case& c : cases) {
    const ProductText t = parseProductText(c.line);
    EXPECT_EQ(t.name, c.name) << c.line;
    EXPECT_EQ(t.description, c.description) << c.line;
  }
}

}  // namespace
