// The equipment screen before every Easy game: for each product owned (of
// the first ten), the level to take into the run, between 0 and the owned
// level. The chosen levels are the run's equipment; each equipped level
// lowers the run's score rate.
#pragma once

#include <array>
#include <string>

#include "frontend/item_list.h"

class weaponSelectLoop : public itemListClass {
 public:
  // Always 0; run.equipment and run.scoreRate hold the choice.
  int run() override;

  static constexpr int kShownRows = 5;
  static constexpr int kEquippable = 10;  // products 0..9
  static constexpr int kTimeLimit = 3600;

  int32_t frame_counter = 0;

  // Rows of the owned products, the score rate; ends at once with none.
  void set_up();
  // Loads and cuts the sheets; a missing one ends the game.
  void load_pictures();
  // Draws the comment window above the rows (needs the window parts).
  void make_comment_picture();
  void update(int bits);
  void draw();

  // The value column of product p at its chosen level ("" for products
  // without an effect).
  static std::string value_text(int product, int level);

  std::vector<int>& pips() { return owned_images[2]; }     // 0 equipped, 1 not
  std::vector<int>& windows() { return owned_images[3]; }  // row window, description window
  std::vector<int>& title() { return owned_images[5]; }    // the screen's title picture

 private:
  void step_level(int product, int delta);
  void draw_row(int shownRow, int row);
};
