/*
 * Drives the configuration menu from two tables. kRows says when each row is listed and how Right
 * and Left step it, and kSettings maps rows 0..10 to the save data fields they edit. set_up builds
 * visible_ids from listed. update turns input into value steps, decisions, a hidden key sequence
 * and debug unlock-flag toggles. draw shows each visible row's value beside its label. Stepping a
 * sound, adult or window row puts the value into force at once through live_settings, and run
 * writes the save data when the scene ends.
 */
#include "frontend/menu_config.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/debug_code.h"
#include "frontend/live_settings.h"
#include "frontend/menu_key_config.h"
#include "frontend/scene_loop.h"
#include "frontend/sub_scenes.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/game_state.h"

namespace {

// Items are indexed by row id, so this must stay at least kRowCount (16).
constexpr int kItems = 32;
// Bit of the input bits for Down; the hidden sequence advances only on frames where it is set.
constexpr int kDown = 1;

// When a row is listed.
enum class Listing { kAlways, kAdultEdition, kUnlockFlag, kNever };
// How Right and Left change a row's value.
enum class Step { kToggle, kRightOnLeftOff, kVolume, kScreenshot, kWindowSize, kNone };

struct RowRule {
  const char* label;
  Listing listing;
  int unlockFlag;  // for kUnlockFlag
  Step step;
};

// Indexed by menu_config::Row id. Row 9 checks flag 10, not 9. Rows 12 and 13 are never listed, so
// they never reach visible_ids.
constexpr RowRule kRows[menu_config::kRowCount] = {
    {labels::kConfig[0], Listing::kAlways, 0, Step::kToggle},
    {labels::kConfig[1], Listing::kAdultEdition, 0, Step::kRightOnLeftOff},
    {labels::kConfig[2], Listing::kAlways, 0, Step::kVolume},
    {labels::kConfig[3], Listing::kAlways, 0, Step::kVolume},
    {labels::kConfig[4], Listing::kAlways, 0, Step::kToggle},
    {labels::kConfig[5], Listing::kUnlockFlag, 5, Step::kToggle},
    {labels::kConfig[6], Listing::kUnlockFlag, 6, Step::kToggle},
    {labels::kConfig[7], Listing::kUnlockFlag, 7, Step::kScreenshot},
    {labels::kConfig[8], Listing::kUnlockFlag, 8, Step::kToggle},
    {labels::kConfig[9], Listing::kUnlockFlag, 10, Step::kToggle},
    {labels::kConfig[10], Listing::kAlways, 0, Step::kWindowSize},
    {labels::kConfig[11], Listing::kAlways, 0, Step::kNone},
    {labels::kConfig[12], Listing::kNever, 0, Step::kNone},
    {labels::kConfig[13], Listing::kNever, 0, Step::kNone},
    {labels::kConfig[14], Listing::kAlways, 0, Step::kNone},
    {labels::kConfig[15], Listing::kAlways, 0, Step::kNone},
};
// Keeps the label table and the row table the same length.
static_assert(std::size(labels::kConfig) == menu_config::kRowCount);

// The settings of rows 0..10, in the save data's field order.
constexpr int32_t SaveData::*kSettings[menu_config::kValueRows] = {
    &SaveData::storyEnabled,       &SaveData::adultSetting,      &SaveData::seVolumeSetting,
    &SaveData::bgmVolumeSetting,   &SaveData::effectSetting,     &SaveData::enemyScoreSetting,
    &SaveData::enemyGaugeSetting,  &SaveData::screenshotSetting, &SaveData::scoreTableSetting,
    &SaveData::stageSelectSetting, &SaveData::windowSizeSetting,
};

// The words of a value row: each at its x, bright while it is the value.
struct ValueWord {
  const char* text;
  int x;
  int32_t value;
};
constexpr ValueWord kOffOn[] = {{"OFF", 292, 0}, {"ON", 356, 1}};
constexpr ValueWord kAllOver18[] = {{"ALL", 292, 0}, {"OVER18", 356, 1}};
constexpr ValueWord kLowFull[] = {{"LOW", 292, 0}, {"FULL", 356, 1}};
// The values 0, 1 and 2 match the three positions kScreenshot wraps through.
constexpr ValueWord kScreenshotWords[] = {{"OFF", 292, 0}, {"640x480", 340, 1}, {"400x480", 436, 2}};
// Values run 1..7, matching kSmallestWindow..kLargestWindow. No word has value 0, which is why
// set_up turns a stored 0 into 3.
constexpr ValueWord kWindowWords[] = {{"x0.5", 292, 1}, {"x0.75", 332, 2}, {"x1", 380, 3}, {"x1.5", 404, 4},
                                      {"x2", 444, 5},   {"x3", 468, 6},    {"x4", 492, 7}};
constexpr int kValueX = 292;
// Alpha for every word that is not the current value.
constexpr int kDimAlpha = 64;

// A volume moves by 16 within 0..255, giving 16 positions; draw_value shows value / 16, so 0..15.
constexpr int kVolumeStep = 16, kVolumeRange = 256;
constexpr int kScreenshotValues = 3;
constexpr int kSmallestWindow = 1, kLargestWindow = 7, kDefaultWindow = 3;

// A modulo that stays non-negative: wrap(-16, 256) = (-16 + 256) % 256 = 240.
int wrap(int value, int range) { return (value % range + range) % range; }

// Debug keys flipping unlock flags: keys 1..9 flags 1..9, 0 flag 0, Q, W, E
// flags 10, 11, 12.
struct FlagKey {
  int scanCode;
  int flag;
};
constexpr FlagKey kFlagKeys[] = {
    {plat::key::digit(1), 1}, {plat::key::digit(2), 2}, {plat::key::digit(3), 3}, {plat::key::digit(4), 4},
    {plat::key::digit(5), 5}, {plat::key::digit(6), 6}, {plat::key::digit(7), 7}, {plat::key::digit(8), 8},
    {plat::key::digit(9), 9}, {plat::key::digit(0), 0}, {plat::key::kQ, 10},      {plat::key::kW, 11},
    {plat::key::kE, 12},
};
// flip_unlock_flags does nothing while cool_down is nonzero. Setting it to 10 after a flip keeps a
// held key from flipping its flag again on the next frames.
constexpr int kFlagKeyCoolDown = 10;

}  // namespace

// Out-of-range ids are never listed. Adult rows need adultEdition exactly 1, and unlock rows need
// their flag exactly 1.
bool menu_config::listed(int id) {
  if (id < 0 || id >= kRowCount) return false;
  const RowRule& rule = kRows[id];
  switch (rule.listing) {
    case Listing::kAlways: return true;
    case Listing::kAdultEdition: return adultEdition == 1;
    case Listing::kUnlockFlag: return saveData.unlockFlags[rule.unlockFlag] == 1;
    case Listing::kNever: return false;
  }
  return false;
}

// kToggle ignores direction, and kRightOnLeftOff gives 1 on Right and 0 on Left whatever the old
// value. For a screenshot value of 0, Left gives wrap(0 + 2, 3) = 2, so it cycles 0, 2, 1.
// Out-of-range ids and kNone rows return the value unchanged.
int32_t menu_config::stepped(int id, int32_t value, int direction) {
  if (id < 0 || id >= kRowCount) return value;
  const bool right = direction > 0;
  switch (kRows[id].step) {
    case Step::kToggle: return value == 0 ? 1 : 0;
    case Step::kRightOnLeftOff: return right ? 1 : 0;
    // Adding 240 is subtracting 16 modulo 256: 0 Left gives 240, and 240 Right gives wrap(256,
    // 256) = 0.
    case Step::kVolume: return wrap(value + (right ? kVolumeStep : kVolumeRange - kVolumeStep), kVolumeRange);
    case Step::kScreenshot: return wrap(value + (right ? 1 : kScreenshotValues - 1), kScreenshotValues);
    case Step::kWindowSize: {
      // A value outside 1..7 is clamped first. A stored 0 becomes 1, so Right gives 2 and Left
      // wraps to 7.
      const int32_t v = std::clamp(value, kSmallestWindow, kLargestWindow);
      if (right) return v == kLargestWindow ? kSmallestWindow : v + 1;
      return v == kSmallestWindow ? kLargestWindow : v - 1;
    }
    case Step::kNone: return value;
  }
  return value;
}

// Ids outside 0..10 are clamped to the nearest value row, so setting(15) is windowSizeSetting; the
// callers in this file check the range themselves.
int32_t& menu_config::setting(int id) { return saveData.*kSettings[std::clamp(id, 0, kValueRows - 1)]; }

// The visible rows are rebuilt on every set_up, so a change in the unlock flags made elsewhere
// shows the next time the menu opens.
void menu_config::set_up() {
  reset_scene();
  list_x = 132;
  list_y = 120;
  code_stage = 0;
  code_timer = 0;
  backdrop_alpha = 200;
  // A stored 0 matches no window word and lies outside the stepping range, so it becomes the
  // default 3.
  if (saveData.windowSizeSetting == 0) saveData.windowSizeSetting = kDefaultWindow;
  visible_ids.clear();
  for (int id = 0; id < kRowCount; ++id)
    if (listed(id)) visible_ids.push_back(id);
  // item_count counts only listed rows, while items stays indexed by row id through visible_ids.
  item_count = static_cast<int>(visible_ids.size());
  make_items(kItems);
  // Descriptions fill items in id order, hidden rows included, so list_config.txt needs one line
  // per row id whether the row is listed or not.
  load_item_texts("list_config.txt");
  for (int id = 0; id < kRowCount; ++id) items[id].label = fixedLabel(kRows[id].label);
  use_font(16);
}

// Runs only with debug mode on. Every key held in the same frame flips its own flag, and any flip
// restarts the cool-down.
void menu_config::flip_unlock_flags(const std::function<int(int)>& keyHeld) {
  if (!debugState.enabled || cool_down != 0) return;
  for (const FlagKey& k : kFlagKeys) {
    if (!keyHeld(k.scanCode)) continue;
    int32_t& flag = saveData.unlockFlags[k.flag];
    // Any value other than 1 becomes 1, so the flag always ends as 0 or 1.
    flag = flag == 1 ? 0 : 1;
    cool_down = kFlagKeyCoolDown;
  }
}

// The timer counts down every frame, and at 0 the progress drops. The whole sequence must
// therefore be keyed within config_code::kFrames frames of its first letter, as the timer is set
// only then. Letters count only on frames with Down in bits. A wrong letter on such a frame leaves
// the stage where it was. Completing the sequence toggles debugState.enabled and starts over.
void menu_config::advance_code(int bits, const std::function<int(int)>& keyHeld) {
  if (code_timer > 0) --code_timer;
  if (code_timer == 0) code_stage = 0;
  if (!(bits & kDown)) return;
  constexpr auto kSequence = config_code::sequence();
  if (code_stage == 0) {
    if (keyHeld(kSequence[0])) {
      code_stage = 1;
      code_timer = config_code::kFrames;
    }
    return;
  }
  if (code_timer > 0 && keyHeld(kSequence[code_stage])) {
    ++code_stage;
    if (code_stage == config_code::kLetterCount) {
      debugState.enabled = debugState.enabled ? 0 : 1;
      code_stage = 0;
    }
  }
}

// Only value rows step, and the adult row steps only in an adult edition. The new value is written
// straight into the save data. Rows with a live effect are then applied at once, and the move
// sound plays for every accepted step.
void menu_config::step_row(int id, int direction) {
  if (id < 0 || id >= kValueRows) return;
  if (id == kAdult && adultEdition != 1) return;
  int32_t& value = setting(id);
  value = stepped(id, value, direction);
  switch (id) {
    case kSeVolume:
    case kBgmVolume: applySoundVolumes(); break;
    case kAdult: applyAdultSetting(); break;
    case kWindowSize: applyWindowSize(); break;
    default: break;
  }
  play_move_sound();
}

// Only the key configuration, defaults and back rows act on Decide; value rows ignore it. Defaults
// resets the settings in the save data and puts all of them into force at once.
void menu_config::decide(int id) {
  switch (id) {
    case kKeyConfig:
      runKeyConfigScene();
      after_sub_scene();
      break;
    case kDefaults:
      resetSettings(saveData);
      applyLiveSettings();
      break;
    case kBack: done = 1; break;
    default: break;
  }
}

// The cool-down ticks before the flag keys read it. The code advances before standard_keys, so the
// same Down frame feeds the sequence and is also handled as menu input. Right and Left act on the
// row id under the cursor, and Cancel ends the menu like Back.
void menu_config::update(int bits, const std::function<int(int)>& keyHeld) {
  animate_labels(128, 255);
  tick_cool_down();
  flip_unlock_flags(keyHeld);
  advance_code(bits, keyHeld);
  const MenuKey key = standard_keys(bits, MenuAxis::kBoth);
  switch (key) {
    case MenuKey::kSideNext: step_row(cursor_item(), 1); break;
    case MenuKey::kSidePrevious: step_row(cursor_item(), -1); break;
    case MenuKey::kDecide: decide(cursor_item()); break;
    case MenuKey::kCancel: done = 1; break;
    default: break;
  }
}

// Word rows light the word whose value equals the setting and dim the rest to 64, so a setting
// matching no word lights none. Volumes are drawn as value / 16: 240 shows 15.
void menu_config::draw_value(int id, int y) const {
  if (id < 0 || id >= kValueRows) return;
  const int32_t value = setting(id);
  auto words = [&](std::span<const ValueWord> list, int fontType) {
    for (const ValueWord& w : list) drawTextFaded(fontType, w.x, y, w.text, 255, w.value == value ? 255 : kDimAlpha);
  };
  switch (id) {
    case kAdult: words(kAllOver18, font::kMedium); break;
    case kSeVolume:
    case kBgmVolume:
      plat::setBlendMode(plat::kBlendAlpha, 255);
      drawNumber(value / kVolumeStep, kValueX, y, 1, font::kMedium);
      break;
    case kEffect: words(kLowFull, font::kMedium); break;
    case kScreenshot: words(kScreenshotWords, font::kMedium); break;
    case kWindowSize: words(kWindowWords, font::kSmall); break;
    default: words(kOffOn, font::kMedium); break;
  }
  // Restores full opacity for whatever is drawn after.
  plat::setBlendMode(plat::kBlendAlpha, 255);
}

// Numbers for settings 0..7 start at y 16, and numbers for unlock flags 0..15 start at y 144, one
// per 8-pixel line.
void menu_config::draw_debug_panel() const {
  constexpr const char* kSettingLabels[] = {"STORY    ", "LIMIT    ", "EFX VOL  ", "BGM VOL  ", "EFX      ",
                                            "ENEMY SC ", "ENEMY HP ", "SS       ", "ST SELECT"};
  constexpr const char* kFlagLabels[] = {"ｺﾛｽｹ     ", "ﾏﾘﾃﾞｨ    ", "ﾘｸﾞﾘｸﾞ   ", "ﾏﾋﾅ      ", "HARD     ",
                                         "ENEMY SC ", "ENEMY HP ", "SS       ", "SC LIST  ", "JOUKEN   ",
                                         "ST SELECT", "PASS     ", "SOUND    "};
  constexpr int kLabelX = 532, kNumberX = 592, kLine = 8;
  for (int i = 0; i < static_cast<int>(std::size(kSettingLabels)); ++i)
    drawText(font::kTiny, kLabelX, 16 + kLine * i, kSettingLabels[i]);
  for (int id = 0; id < 8; ++id) drawNumber(setting(id), kNumberX, 16 + kLine * id, 3, font::kTiny);
  for (int i = 0; i < static_cast<int>(std::size(kFlagLabels)); ++i)
    drawText(font::kTiny, kLabelX, 144 + kLine * i, fixedLabel(kFlagLabels[i]).c_str());
  for (int flag = 0; flag < 16; ++flag)
    drawNumber(saveData.unlockFlags[flag], kNumberX, 144 + kLine * flag, 3, font::kTiny);
}

// The backdrop fades by one alpha step per frame from 200 down to 128, taking 72 frames. Values
// are drawn only for rows inside the shown window, each mapped through visible_ids to its row id.
void menu_config::draw() {
  plat::setFontSize(16);
  if (backdrop_alpha > 128) --backdrop_alpha;
  drawCentred(menuImages[5], 320, 240, backdrop_alpha);
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawText(font::kLarge, 132, 0, "CONFIG");
  draw_row_labels(132);
  const int first = first_shown_row();
  for (int row = first; row < first + rows_shown(); ++row) draw_value(visible_ids[row], shown_row_y(row));
  draw_window_frame(56, 344, 544, 88);
  draw_cursor_description(64, 352, 32, 20);
  if (debugState.enabled) draw_debug_panel();
}

// The save data is written once, after the scene loop ends, so every change made in the menu
// reaches the file in one write.
int menu_config::run() {
  enter_scene("menu_config");
  set_up();
  runSceneFrames(*this);
  writeSaveData();
  return 0;
}

int runConfigScene() {
  menu_config scene;
  return scene.run();
}
