#include "frontend/shop_loop.h"

#include <algorithm>
#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "frontend/scene_loop.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "world/game_state.h"

namespace {
constexpr int kItems = 8;
constexpr int kDown = 1, kUp = 8;
constexpr int kAddMoneyButton = 2048, kResetShopButton = 1024;  // buttons 8 and 7, debug mode only
constexpr int kDebugMoney = 10000;
constexpr int kProductsOnSale = 7;  // products 0..6 are offered at every visit
constexpr int kRepeatFrom = 11;
constexpr int kLeavingFrames = 60;
constexpr int kAnimFrames = 64;
constexpr uint32_t kWhite = 0xFFFFFF, kTooDear = 0x888888, kSoldOutColour = 0xAAAA66;

// Where the cells of the shop's sheets go in the scene's lists.
enum WindowSlot { kListWindow = 0, kDescriptionWindow = 1, kMoneyBox = 2 };
constexpr int kEquipWindowListSlot = 2, kEquipWindowDescriptionSlot = 1, kEquipWindowMoneySlot = 3;

// The pre-drawn message window: ten two-byte characters a line, three lines.
constexpr int kMessageW = 208, kMessageH = 100;
// The colour and alpha of a pop-up that lies under a newer one.
constexpr int kOlderPopupShade = 96;
}  // namespace

void shopLoop::set_up() {
  reset_scene();
  list_x = 80;
  list_y = 256;
  row_pitch = 32;
  font_size = 16;
  leaving = 0;
  bought = false;
  anim_counter = 0;
  hold_frames = 0;
  make_items(kItems);
  load_item_texts("list_shop_message.txt");
  fill_products();
  // Offered again at every visit, sold out or not: one more level of a
  // sold-out product can be bought each time.
  for (int p = 0; p < kProductsOnSale; ++p)
    if (on_list(p)) ownedItems[p].state = kOnSale;
  // A product the list does not hold has no price or name: never shown.
  std::vector<int> onSale;
  for (int p = 0; p < kOwnedItemSlots; ++p)
    if (on_list(p) && (ownedItems[p].state == kOnSale || ownedItems[p].state == kSoldOut)) onSale.push_back(p);
  set_rows(onSale);
  start_message(kWelcome);
}

void shopLoop::load_pictures() {
  load_sheet(uicuts::Id::EquipIcon, [this](int slot, int index) -> int* {
    return slot == 0 && index < static_cast<int>(icons().size()) ? &icons()[index] : nullptr;
  });
  load_sheet(uicuts::Id::EquipWindow, [this](int slot, int) -> int* {
    switch (slot) {
      case kEquipWindowListSlot: return &windows()[kListWindow];
      case kEquipWindowDescriptionSlot: return &windows()[kDescriptionWindow];
      case kEquipWindowMoneySlot: return &windows()[kMoneyBox];
      default: return nullptr;
    }
  });
  load_sheet(uicuts::Id::ShopWall,
             [this](int slot, int index) -> int* { return slot == 0 && index == 0 ? &wall()[0] : nullptr; });
}

void shopLoop::make_message_pictures() {
  const int spacing = font_size + 4;
  plat::setFontSize(font_size);
  std::vector<int> pictures;
  for (int k = 0; k < kMessages; ++k) {
    const int picture = plat::makeTargetImage(kMessageW, kMessageH);
    if (picture < 0) continue;
    plat::setDrawTarget(picture);
    draw_window_frame(16, 16, 10 * font_size + 16, 3 * spacing + 8);
    draw_wrapped_text(24, 24, 10, spacing, clean_text(items[k].description));
    items[k].card_image = picture;
    pictures.push_back(picture);
  }
  plat::setDrawTarget(plat::kBackBuffer);
  // The pop-ups show the items' pictures; the items own and release them.
  for (dMenu& popup : popups) {
    popup.images.assign(kMessages, 0);
    for (int k = 0; k < kMessages; ++k) popup.images[k] = items[k].card_image;
  }
}

void shopLoop::start_message(int k) {
  auto popup = std::find_if(popups.begin(), popups.end(), [](const dMenu& p) { return p.active == 0; });
  if (popup == popups.end()) return;
  popup->start();
  popup->image_index = k;
  popup->age = 0;  // ages count from the start, so the newest message lies on top
}

void shopLoop::buy() {
  const int p = row_product(cursor);
  if (p < 0) return;
  const int32_t price = productPrice(products[p], ownedItems[p].level);
  if (money < price) {
    play_move_sound();
    start_message(kTooExpensive);
    return;
  }
  if (ownedItems[p].state != kOnSale) return;  // sold out: nothing happens
  bought = true;
  money -= price;
  play_move_sound();
  ownedItems[p].level += 1;
  if (products[p].maxLevel <= ownedItems[p].level) ownedItems[p].state = kSoldOut;
  start_message(kBought);
}

void shopLoop::update(int bits) {
  anim_counter = (anim_counter + 1) % kAnimFrames;
  if (debugState.enabled == 1) {
    if (bits & kAddMoneyButton) money += kDebugMoney;
    if (bits & kResetShopButton)
      for (int p = 0; p < kProductsOnSale; ++p)
        if (on_list(p)) ownedItems[p] = OwnedItem{kOnSale, 0};
  }
  const int input = leaving > 0 ? 0 : bits;
  update_latch(input, kRepeatFrom);
  if (key_latch == 0) {
    const int buttons = input & kButtonBits;
    if ((input & kDown) && cursor < item_count - 1) {
      ++cursor;
      play_move_sound();
      key_latch = 1;
    } else if ((input & kUp) && cursor > 0) {
      --cursor;
      play_move_sound();
      key_latch = 1;
    } else if (buttons == keyConfig[0]) {
      buy();
      key_latch = 1;
    } else if (backPressed(input, keyConfig[1])) {
      play_move_sound();
      key_latch = 1;
      leaving = 1;
      start_message(bought ? kByeAfterBuying : kByeEmptyHanded);
    }
  }
  if (leaving > 0 && ++leaving > kLeavingFrames) done = 1;
  for (dMenu& popup : popups) popup.run();
}

void shopLoop::draw_row(int shownRow, int row) {
  const int p = rows[row];
  if (p < 0) return;
  const ProductRecord& product = products[p];
  const int32_t price = productPrice(product, ownedItems[p].level);
  uint32_t colour = kWhite;
  if (money < price) colour = kTooDear;
  if (ownedItems[p].state == kSoldOut) colour = kSoldOutColour;
  const int y = list_y + row_pitch * shownRow;
  draw_icon(product.icon, list_x + 32, y + 16);
  plat::drawString(list_x + 54, y + 4, product.name.c_str(), colour);
  if (colour != kWhite) plat::setBrightness(128, 128, 128);
  char text[16];
  std::snprintf(text, sizeof text, "%10d", price);
  drawText(font::kMedium, list_x + 294, y + 8, text);
  std::snprintf(text, sizeof text, "%5d", ownedItems[p].level);
  drawText(font::kMedium, list_x + 422, y + 8, text);
  plat::setBrightness(255, 255, 255);
}

void shopLoop::draw_popups() {
  std::array<const dMenu*, kPopups> order;
  for (int k = 0; k < kPopups; ++k) order[k] = &popups[k];
  std::stable_sort(order.begin(), order.end(), [](const dMenu* a, const dMenu* b) { return a->age > b->age; });
  // The newest message lies on top as it is; the older ones under it are
  // dimmed, so that their words do not show through its window and mix with
  // its own.
  const dMenu* newest = nullptr;
  for (const dMenu* popup : order)
    if (popup->active == 1) newest = popup;
  for (const dMenu* popup : order) popup->draw(popup == newest ? 255 : kOlderPopupShade);
}

void shopLoop::draw() {
  plat::setFontSize(font_size);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(wall()[0], 320, 240);
  drawCentred(windows()[kListWindow], 320, list_y + 48);
  drawCentred(windows()[kDescriptionWindow], 320, 432);
  plat::drawImage(406, 162, windows()[kMoneyBox], true);
  const int first = first_shown(kShownRows);
  for (int r = 0; r < kShownRows && r < item_count; ++r) {
    const int row = first - 2 + r;
    if (row >= 0 && row < item_count) draw_row(r, row);
  }
  drawText(font::kMedium, list_x, list_y + 8 + row_pitch * (cursor - first + 2), ">");
  const int p = row_product(cursor);
  if (p >= 0) draw_wrapped_text(list_x, 407, 28, 24, clean_text(products[p].description));
  char text[16];
  std::snprintf(text, sizeof text, "%12d", money);
  drawText(font::kMedium, 454, 180, text);
  draw_popups();
}

int shopLoop::run() {
  enter_scene("shopLoop");
  set_up();
  load_pictures();
  make_message_pictures();
  runSceneFrames(*this);
  writeOwnedItems();
  return 0;
}
