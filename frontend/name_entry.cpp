/*
 * Runs the name-entry screen. NameEntryGrid holds the cursor, the name and each cell's size and
 * brightness. Each frame, nameEntry calls step with the raw input and the first two key-config
 * masks, plays the returned sound and draws the heading and the grid. Once the name is finished,
 * the grid is hidden, the accepted name is shown for 30 frames, and then it is stored and written.
 */
#include "frontend/name_entry.h"

#include <algorithm>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "frontend/game_menu.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/key_config.h"

namespace {

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;
constexpr int kRepeatFrames = 10;
constexpr int kClosingFrames = 30;
constexpr int kSizeLow = 255, kSizeHigh = 512;
constexpr int kBrightLow = 128, kBrightHigh = 384;

// Moves `value` 16 toward `target`, kept within low..high.
int32_t approach(int32_t value, int32_t target, int32_t low, int32_t high) {
  // With steps of 16 and the clamp, a cell still reaches either bound: a size grows from 255 to
  // 511 in 16 frames and is clamped to 512 on the 17th.
  if (value < target) value += 16;
  if (value > target) value -= 16;
  return std::clamp(value, low, high);
}

void drawHeading(const std::string& name) {
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, 64, 16, fixedLabel(labels::kNameEntry).c_str());
  drawTextFaded(font::kLarge, 64, 64, name.c_str(), 255, 255);
}

void drawGrid(const NameEntryGrid& grid) {
  for (int i = 0; i < kNameAlphabetCells; ++i) {
    const int glyph = fontGlyph(font::kSmall, nameAlphabet[i]);
    if (glyph < 0) continue;
    plat::setBlendMode(plat::kBlendAlpha, std::min(grid.brightness[i], 255));
    plat::drawRotated(76 + 32 * (i % kNameGridColumns), 144 + 32 * (i / kNameGridColumns), grid.size[i] / 255.0, 0.0,
                      glyph, true);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
}

}  // namespace

NameEntryGrid::NameEntryGrid(std::string_view start) : name(start.substr(0, kPlayerNameChars)) {
  // Every cell starts small and dim; animate then moves only the cursor cell toward 512 and 384.
  std::fill(std::begin(size), std::end(size), kSizeLow);
  std::fill(std::begin(brightness), std::end(brightness), kBrightLow);
  keep_on_grid();
}

void NameEntryGrid::keep_on_grid() {
  // The last row has only 14 cells: past the end cell the cursor lands on it.
  if (cell() > kNameEndCell) {
    row = 2;
    column = 13;
  }
}

void NameEntryGrid::animate() {
  for (int i = 0; i < kNameAlphabetCells; ++i) {
    const bool here = i == cell();
    size[i] = approach(size[i], here ? 512 : 255, kSizeLow, kSizeHigh);
    brightness[i] = approach(brightness[i], here ? 384 : 128, kBrightLow, kBrightHigh);
  }
}

NameEntryGrid::Sound NameEntryGrid::step(int bits, int okMask, int cancelMask) {
  animate();
  // Each accepted input sets delay to 10, so a held direction moves the cursor once every 10
  // frames.
  if (delay >= 1) --delay;
  if (finished || delay >= 1) return Sound::kNone;
  Sound sound = Sound::kNone;
  auto accept = [&](Sound s) {
    sound = s;
    delay = kRepeatFrames;
  };
  if (bits & kDown) row = (row + 1) % kNameGridRows, accept(Sound::kMove);
  // Adding rows − 1 or columns − 1 moves back without going negative: up from row 0 lands on row
  // 2, left from column 0 on column 15.
  if (bits & kUp) row = (row + 2) % kNameGridRows, accept(Sound::kMove);
  if (bits & kLeft) column = (column + 15) % kNameGridColumns, accept(Sound::kMove);
  if (bits & kRight) column = (column + 1) % kNameGridColumns, accept(Sound::kMove);
  if (bits & okMask) {
    const int at = cell();
    // Cells below 44 are characters and are taken only while the name is under the limit. At the
    // limit, OK on a character cell does nothing and plays no sound. The character that reaches
    // the limit finishes the entry.
    if (at < kNameDeleteCell && static_cast<int>(name.size()) < kPlayerNameChars) {
      accept(Sound::kDecide);
      name += static_cast<char>(nameAlphabet[at]);
      if (static_cast<int>(name.size()) == kPlayerNameChars) finished = true;
    } else if (at == kNameDeleteCell) {
      accept(Sound::kDecide);
      if (!name.empty()) name.pop_back();
    } else if (at == kNameEndCell) {
      accept(Sound::kDecide);
      finished = true;
    }
  }
  // Cancel is checked after OK and skipped once finished, so the frame that completes the name
  // keeps its last character.
  if (!finished && (bits & cancelMask) && !name.empty()) {
    accept(Sound::kDecide);
    name.pop_back();
  }
  keep_on_grid();
  return sound;
}

std::string nameEntry() {
  game_menu::enter_scene("nameEntry");
  const game_menu sounds;  // the menus' move and decide sounds
  NameEntryGrid grid{std::string_view(playerName)};
  while (!grid.finished) {
    switch (grid.step(plat::rawInput(), keyConfig[0], keyConfig[1])) {
      case NameEntryGrid::Sound::kMove: sounds.play_move_sound(); break;
      case NameEntryGrid::Sound::kDecide: sounds.play_decide_sound(); break;
      case NameEntryGrid::Sound::kNone: break;
    }
    plat::setBlendMode(plat::kBlendAlpha, 255);
    drawHeading(grid.name);
    if (!grid.finished) drawGrid(grid);
    frameEnd();
  }
  // The closing frames and the stored name use acceptedPlayerName's result, which may differ from
  // what was typed.
  const std::string chosen = acceptedPlayerName(grid.name);
  for (int frame = 0; frame < kClosingFrames; ++frame) {
    drawHeading(chosen);
    frameEnd();
  }
  setPlayerName(chosen);
  writePlayerName();
  return chosen;
}
