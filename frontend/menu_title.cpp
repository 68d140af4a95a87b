/*
 * Runs the title menu: set_up makes sixteen items but lists only eight ids. Each frame, update
 * reads the input, opens sub-scenes through decide, follows the debug key sequence and counts idle
 * frames, while draw animates the logo and shows the listed names with the cursor item's
 * description. code_stage and logo_timer carry state between frames. The scene ends with 1 for a
 * new game, or with 2 for a replay loaded by the replay scene or for the attract demo.
 */
#include "frontend/menu_title.h"

#include <algorithm>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/debug_code.h"
#include "frontend/scene_loop.h"
#include "frontend/sub_scenes.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {
constexpr int kItems = 16;
// The names of ids 0..12; the unlisted ids keep their slots so that the list
// file's lines stay in item-id order.
constexpr auto& kNames = labels::kTitle;
// Ids jump from kRanking (5) to kManual at 7, so id 6 has a slot but is never listed.
enum TitleItem { kStart = 0, kShop, kReplay, kConfig, kGameData, kRanking, kManual = 7, kQuit };
constexpr int kListed[] = {kStart, kShop, kReplay, kConfig, kGameData, kRanking, kManual, kQuit};
constexpr int kIdleLimit = 480;
constexpr int kLogoStart = 256;
constexpr int kResultNewGame = 1, kResultReplay = 2;
}  // namespace

void menuTitle::set_up() {
  reset_scene();
  side_modulus = 8;
  row_pitch = 32;
  code_stage = 0;
  logo_timer = kLogoStart;
  make_items(kItems);
  // Names go only to ids below the size of kNames; later items stay as make_items made them.
  for (int id = 0; id < static_cast<int>(std::size(kNames)); ++id) items[id].name = fixedLabel(kNames[id]);
  load_item_texts("list_title.txt");
  visible_ids.assign(std::begin(kListed), std::end(kListed));
  item_count = static_cast<int>(visible_ids.size());
  use_font(16);
}

void menuTitle::decide(int id) {
  switch (id) {
    case kStart:
      result = kResultNewGame;
      done = 1;
      break;
    case kShop:
      runShopScene();
      result = 0;
      break;
    case kReplay:
      result = runReplayLoadScene();
      // The replay scene's own result is kept: only 2 ends the menu, and any other value stays in
      // result while the title carries on.
      if (result == kResultReplay) done = 1;
      break;
    case kConfig: runConfigScene(); break;
    case kGameData: runGameDataScene(); break;
    case kRanking:
      runRankingScene();
      result = 0;
      break;
    case kManual:
      runManualScene();
      result = 0;
      break;
    case kQuit: plat::exitGame();
    default: return;
  }
  // Every case that breaks out of the switch resets the font type and calls after_sub_scene;
  // unknown ids return before this.
  plat::setFontType(0);
  after_sub_scene();
}

void menuTitle::advance_debug_code(const std::function<int(int)>& keyHeld) {
  if (!keyHeld(plat::key::kLeftShift) || !keyHeld(plat::key::kLeftCtrl)) return;
  constexpr auto kSequence = debug_code::sequence();
  // Keys are tested in sequence order, so several stages may pass in one frame.
  for (int position = 0; position < static_cast<int>(kSequence.size()); ++position) {
    if (code_stage != position || !keyHeld(kSequence[position])) continue;
    ++code_stage;
    if (code_stage == static_cast<int>(kSequence.size())) {
      debugState.enabled = debugState.enabled ? 0 : 1;
      code_stage = 0;
    }
  }
}

void menuTitle::update(int bits, const std::function<int(int)>& keyHeld) {
  animate_labels(64, 255);
  if (bits & kAllKeys) idle_frames = 0;
  const MenuKey key = standard_keys(bits, MenuAxis::kBoth, MenuBack::kNone);
  if (key == MenuKey::kSideNext || key == MenuKey::kSidePrevious) {
    play_move_sound();
    // Going back adds modulus − 1 instead of subtracting 1, which keeps the value non-negative:
    // with modulus 8, 0 steps to 7.
    const int step = key == MenuKey::kSideNext ? 1 : side_modulus - 1;
    side_value = side_modulus > 0 ? (side_value + step) % side_modulus : 0;
  }
  if (key == MenuKey::kDecide) decide(cursor_item());
  advance_debug_code(keyHeld);
  // Only input bits within kAllKeys reset the count, so 481 frames without them load the attract
  // demo and end with result 2.
  if (++idle_frames > kIdleLimit) {
    loadAttractDemo();
    result = kResultReplay;
    done = 1;
  }
}

void menuTitle::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[0], 320, 240);
  if (logo_timer >= 1) logo_timer -= 4;
  const int logo = menuImages[3];
  // f falls quadratically with the timer: 364 at 256 and 0 at 0, so the logo slides in toward 512,
  // 64.
  const int f = logo_timer * logo_timer / 180;
  plat::setBlendMode(plat::kBlendAlpha, std::min(256 - logo_timer, 255));
  // This copy shrinks from about 3× toward 1× as its alpha rises from 4 (timer 252) to 255. The
  // full-size opaque copy drawn next at the same place is what remains.
  plat::drawRotated(512 - f, 64 + f, (2.0 * logo_timer + 256) / 256, 0.0, logo, true);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  plat::drawRotated(512 - f, 64 + f, 1.0, 0.0, logo, true);
  if (debugState.enabled) drawText(font::kMedium, 0, 0, "DEBUG MODE");
  for (int row = 0; row < static_cast<int>(visible_ids.size()); ++row) {
    const cMenu& item = items[visible_ids[row]];
    drawTextFaded(font::kLarge, 32, 64 + 32 * row, item.name.c_str(), 255, item.brightness);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  draw_window_frame(56, 352, 528, 68);
  const int id = cursor_item();
  if (id >= 0) draw_wrapped_text(64, 360, 32, 20, items[id].description);
}

int menuTitle::run() {
  enter_scene("menuTitle");
  set_up();
  runSceneFrames(*this);
  return result;
}
