// The scene class family: every full-screen menu is a game_menu, made by its
// caller, run once through `run` (which keeps the frame loop until the scene
// ends) and destroyed. Destruction releases the pictures the scene owns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One menu item. Scenes show `label` (the title shows `name`); `description`
// comes from the scene's list file. The numeric fields drive the label fade
// and the pop-up animation of dMenu.
class cMenu {
 public:
  virtual int run() { return 0; }

  int32_t active = 0;  // pop-up in use
  int32_t mode = 0;    // 2 = not drawn
  int32_t phase = 0;   // 0 growing, 1 fading
  int32_t timer = 0;   // frames in the current phase
  int32_t pos_x = 0;   // 1/1024 pixel
  int32_t pos_y = 0;
  int32_t scale = 0;        // 65535 = 1.0
  int32_t brightness = 0;   // the label's alpha, animated by the menu loop
  int32_t image_index = 0;  // which of `images` the pop-up shows
  int32_t age = 0;          // pop-up age 0..65535
  int card_image = 0;       // picture made for the item (released with it)
  std::vector<int> images;  // pictures of the item (released with it)
  std::string name, label, description;
};

// A menu item that pops up: grows in, holds, then fades out. `run` is one
// animation step, called once a frame.
class dMenu : public cMenu {
 public:
  int run() override;
  // Starts the pop-up at a random point of the upper left of the screen.
  void start();
  // Draws the pop-up when it is active and shown; a `shade` below 255 dims it
  // (colour and alpha), for a pop-up that lies under a newer one.
  void draw(int shade = 255) const;
};

// Releases the item's card and pictures and forgets their handles.
void releaseItemImages(cMenu& item);

class gameFrame {
 public:
  virtual ~gameFrame() = default;
  virtual int run() = 0;
};

// What a frame's input asks of a menu, once the latch allows an action.
enum class MenuKey { kNone, kNext, kPrevious, kSideNext, kSidePrevious, kDecide, kCancel };
// Which directions move the cursor: down/up, right/left, or down/up with
// right/left handed to the scene as side keys.
enum class MenuAxis { kVertical, kHorizontal, kBoth };

// Which ways back a scene offers: none (the title, the continue prompt), the
// keyboard's Esc alone (scenes without a cancel button that still lead back
// somewhere, as the pause menu leads back to the game), or both.
enum class MenuBack { kNone, kEsc, kCancelOrEsc };

constexpr int kAllKeys = 0xFFF;
constexpr int kButtonBits = 0xFF0;
// The keyboard's Esc in the input word. In every menu with a way back it goes
// back one level as the cancel button does, so that a player can always leave
// a screen, whatever the buttons have been set to.
constexpr int kEscBit = 4096;
// The keys that hold the latch: the twelve low bits and Esc, so that one
// press of Esc leaves one level and not every level at once.
constexpr int kLatchKeys = kAllKeys | kEscBit;
// True once no key of the latch is held: the latch may clear.
constexpr bool keysReleased(int bits) { return (bits & kLatchKeys) == 0; }
constexpr bool escPressed(int bits) { return (bits & kEscBit) != 0; }
// The back rule of the screens with their own input code: the cancel
// button's exact mask, or Esc.
bool backPressed(int bits, int cancelMask);

// The key the input bits press. Decide and cancel need the button bits
// (bits & 0xFF0) to equal the OK or cancel mask exactly, so OK pressed with a
// second button is neither. Esc is a cancel where `back` allows it (the
// cancel button only with kCancelOrEsc).
MenuKey menuKeyOf(int bits, MenuAxis axis, int okMask, int cancelMask, MenuBack back = MenuBack::kCancelOrEsc);
constexpr int kOwnedImageLists = 12;

class game_menu : public gameFrame {
 public:
  game_menu();
  ~game_menu() override;
  game_menu(const game_menu&) = delete;
  game_menu& operator=(const game_menu&) = delete;

  int run() override { return 0; }

  int32_t input_bits = 0;
  int32_t key_latch = 1;  // an action was taken: every key must be released first
  int32_t cool_down = 0;
  int32_t result = 0;
  int32_t list_x = 0, list_y = 0;
  int32_t side_value = 0;
  int32_t cursor = 0;
  int32_t row_pitch = 0;
  int32_t side_modulus = 0;
  int32_t item_count = 0;
  int32_t backdrop_alpha = 0;
  int32_t font_size = 16;
  int32_t done = 0;
  int32_t idle_frames = 0;
  std::vector<int32_t> visible_ids;
  std::vector<std::string> texts;
  std::vector<cMenu> items;
  int move_sound = -1;
  int decide_sound = -1;
  // Pictures and per-row values; every entry of lists 2..11 that is not 0 is
  // released as a picture when the scene is destroyed.
  std::array<std::vector<int>, kOwnedImageLists> owned_images;

  // Writes the scene's class name to the trace: every scene does on entry.
  static void enter_scene(const char* className);
  // The state every scene's set-up starts from, the one a new scene has: the
  // latch set (a key still held from the screen before must be let go
  // first), no input, no cool-down, the cursor on the first row, side value,
  // result, done and idle time 0. A set-up then sets what is its own.
  void reset_scene();
  // The scene's font size, and the drawing font set to it.
  void use_font(int size);
  // The latch every scene's input goes through: keeps the frame's bits,
  // clears the latch once no key of the latch is held, and tells whether an
  // action may be taken this frame. An action sets key_latch again.
  bool latch_open(int bits);
  // `count` blank items.
  void make_items(int count);
  // Fills the descriptions from the scene's list file in the language folder.
  void load_item_texts(std::string_view fileName);
  // Label fade: the row under the cursor brightens by 16, the others dim by
  // 8, clamped to low..high.
  void animate_labels(int low, int high);
  void tick_cool_down();
  // The id of the item under the cursor (-1 with no rows).
  int cursor_item() const;
  // The standard input step: reads the bits, clears the latch once nothing is
  // held, moves the cursor, sounds the decide and cancel and latches after
  // every action. Returns the key acted on (moves are already done; decide,
  // cancel and side keys are the scene's to act on), kNone while latched.
  // Scenes without a cancel button pass MenuBack::kEsc or kNone.
  MenuKey standard_keys(int bits, MenuAxis axis, MenuBack back = MenuBack::kCancelOrEsc);
  void move_cursor(int delta);
  void play_move_sound() const;
  void play_decide_sound() const;
  // After a sub-scene returns: the scene's font size again and the latch set.
  void after_sub_scene();

  // The long lists (configuration, game data, yes/no) show at most 13 rows,
  // from row clamp(cursor - 6, 0, 7), at y 64, 84, ... in bitmap font 1.
  static constexpr int kRowsShown = 13;
  int first_shown_row() const;
  // Number of rows in that window.
  int rows_shown() const;
  // The y of a shown row.
  int shown_row_y(int row) const { return 64 + 20 * (row - first_shown_row()); }
  // Draws the labels of the shown rows at x, each at the alpha of its brightness.
  void draw_row_labels(int x) const;
  // The cleaned description of the item under the cursor, wrapped at `width`
  // two-byte characters from (x, y) with `spacing` between lines.
  void draw_cursor_description(int x, int y, int width, int spacing) const;

  // The in-game menus' list: the labels of rows 0..item_count-1 (the row is
  // the item id) in the large bitmap font at (list_x + 36, list_y +
  // row_pitch * row), and the ">" cursor at list_x + 4 on the cursor's row.
  void draw_label_column() const;
};

// The window behind a description: the fill at alpha 192 over the rectangle,
// the border strips and corners around it at alpha 255.
void draw_window_frame(int x, int y, int w, int h);

// Draws a picture centred on (x, y) at alpha `alpha`, unscaled.
void drawCentred(int image, int x, int y, int alpha = 255);
