// The shop, opened from the title: a scrolling list of the products on sale
// with their icons, prices and owned levels, the money box, and pop-up
// messages from the shopkeeper. Buying raises a product's owned level and
// takes its price from the money; the owned items are written on leaving.
#pragma once

#include <array>

#include "frontend/item_list.h"

class shopLoop : public itemListClass {
 public:
  // Always 0.
  int run() override;

  static constexpr int kPopups = 64;
  static constexpr int kShownRows = 4;
  // The shopkeeper's messages, in the order of "list_shop_message.txt".
  enum Message { kWelcome = 0, kTooExpensive, kBought, kByeEmptyHanded, kByeAfterBuying, kMessages };

  int32_t anim_counter = 0;  // 0..63
  int32_t leaving = 0;       // 0, or frames since cancel; the scene ends above 60
  bool bought = false;       // something was bought during this visit
  std::array<dMenu, kPopups> popups;

  // Lists, products on sale, the first message (no pictures needed).
  void set_up();
  // Loads and cuts the sheets; a missing one ends the game.
  void load_pictures();
  // Draws the message pictures the pop-ups show (needs the window parts).
  void make_message_pictures();
  void update(int bits);
  void draw();

  // Starts message k in the first free pop-up (none free: nothing shows).
  void start_message(int k);

  std::vector<int>& windows() { return owned_images[3]; }  // list window, description window, money box
  std::vector<int>& wall() { return owned_images[5]; }     // the shop's wall picture

 private:
  void buy();
  void draw_row(int shownRow, int row);
  void draw_popups();
};
