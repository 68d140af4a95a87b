// The base of the shop and the equipment screen: a menu whose rows are
// product numbers, with the products' records filled from the product list
// and the product texts, and the pictures both screens cut from the shared
// equipment sheets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "assets/tables/ui_cuts.h"
#include "frontend/game_menu.h"
#include "records/owned_items.h"
#include "records/product_list.h"

class itemListClass : public game_menu {
 public:
  itemListClass();

  // Product number of each row; -1 = none.
  std::array<int32_t, kOwnedItemSlots> rows{};
  // The screen's copy of the products, indexed by product number: the product
  // list's values with the names and descriptions of the product texts.
  std::array<ProductRecord, kOwnedItemSlots> products{};
  int32_t hold_frames = 0;  // frames a direction has been held

  // Fills `products` (products the list lacks stay blank).
  void fill_products();
  // True for a product the product list holds.
  static bool on_list(int product);
  // The product number of `row`, -1 when there is none.
  int row_product(int row) const;
  // Sets the rows to `products` in order, the rest to -1, and item_count.
  void set_rows(const std::vector<int>& productNumbers);

  // The latch rule of both screens: cleared once no key is held, and every
  // frame once a direction has been held for `repeatFrom` frames or more.
  void update_latch(int bits, int repeatFrom);

  // The first row shown when `shown` rows are visible and the cursor keeps
  // two rows above it: the cursor clamped to 2..item_count - shown + 2 (the
  // lower bound wins on short lists).
  int first_shown(int shown) const;

  // Loads an interface sheet and cuts its cells into the scene's lists:
  // `cellOf(slot, index)` names where each cell goes (nullptr: not kept).
  // The sheet's own handle is kept too, and everything is released with the
  // scene. A missing sheet ends the game.
  void load_sheet(uicuts::Id id, const std::function<int*(int slot, int index)>& cellOf);

  // Pictures shared by both screens.
  std::vector<int>& sheets() { return owned_images[4]; }  // the loaded sheets' own handles
  std::vector<int>& icons() { return owned_images[6]; }   // the 16 product icons
  // Draws icon `number` centred on (x, y); numbers outside 0..15 draw nothing.
  void draw_icon(int number, int x, int y);
};

// Price of the next level of `p` at its owned `level`: level x step + base,
// held within 0..99,999,999.
int32_t productPrice(const ProductRecord& p, int32_t level);
