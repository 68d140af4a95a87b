/*
 * Runs the character select: set_up lists characters 0 and 1 plus each unlocked one, and
 * load_portraits loads the listed portraits. Then each frame, update moves the cursor horizontally
 * and ends on a choice, on Esc or at the idle limit, while draw fades each row's portrait in or
 * out. Fade levels are indexed by row and portraits by character id, both in the scene's owned
 * lists.
 */
#include "frontend/select_chara.h"

#include <algorithm>
#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "assets/missing_image.h"
#include "assets/tables/ui_cuts.h"
#include "frontend/scene_loop.h"
#include "frontend/scenes.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "records/save_data.h"

namespace {
constexpr int kItems = 8;
constexpr const labels::Place& kNamePlace = labels::kCharacterPlace;
constexpr auto& kNames = kNamePlace.labels;
constexpr int kCharacters = 6;
// Characters 2..5 are listed once their unlock flag (0..3) is set.
constexpr int kFirstLocked = 2;
// Portraits by character id, named in the shared cut table.
constexpr uicuts::Id kPortraits[kCharacters] = {uicuts::Id::SelectNok,      uicuts::Id::SelectTukuyu,
                                                uicuts::Id::SelectKorosuke, uicuts::Id::SelectMalidhi,
                                                uicuts::Id::SelectRigrig,   uicuts::Id::SelectMahina};
constexpr int kIdleLimit = 1200;
constexpr int kFadeStep = 8, kFadeFull = 256;
}  // namespace

void select_chara::set_up() {
  reset_scene();
  list_x = 146;
  list_y = 64;
  make_items(kItems);
  load_item_texts("list_chara.txt");
  chara_names.clear();
  for (const char* name : kNames) chara_names.push_back(fixedLabel(name));
  name_font = placeFont(kNamePlace);
  visible_ids.clear();
  for (int id = 0; id < kCharacters; ++id)
    if (id < kFirstLocked || saveData.unlockFlags[id - kFirstLocked] == 1) visible_ids.push_back(id);
  item_count = static_cast<int>(visible_ids.size());
  // One fade level per listed row, all starting at 0, so every portrait starts hidden.
  fade_levels().assign(visible_ids.size(), 0);
  use_font(16);
}

void select_chara::load_portraits() {
  // Only the listed characters' portraits are loaded. The two starting
  // characters' portraits are required; an unlocked character without one
  // is shown with its name and description only.
  for (int id : visible_ids) {
    const std::string path(uicuts::sheet(kPortraits[id]).path);
    const int image = plat::loadImage(path.c_str());
    if (image < 0 && id < kFirstLocked) missingImage(path.c_str());
    // A failed load is stored as 0, which draw treats as no portrait.
    portraits()[id] = std::max(image, 0);
  }
}

void select_chara::update(int bits) {
  // No cancel button here; Esc leads back to the mode select.
  const MenuKey key = standard_keys(bits, MenuAxis::kHorizontal, MenuBack::kEsc);
  if (key == MenuKey::kCancel) {
    result = kBackOut;
    done = 1;
    return;
  }
  if (key == MenuKey::kNext || key == MenuKey::kPrevious) idle_frames = 0;
  // Deciding, or waiting too long, takes the character under the cursor.
  if (key == MenuKey::kDecide || (++idle_frames > kIdleLimit && !done)) {
    result = cursor_item();
    done = 1;
  }
}

void select_chara::draw() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(menuImages[4], 320, 240);
  drawText(font::kLarge, 146, 0, "Character Select");
  const int rows = static_cast<int>(visible_ids.size());
  for (int row = 0; row < rows; ++row) {
    const bool highlighted = row == cursor;
    const std::string& name = chara_names[visible_ids[row]];
    // The cursor row is drawn with 255 in both values, other rows with 224 and 128.
    drawTextFaded(name_font, 64 + 96 * row, 64, name.c_str(), highlighted ? 255 : 224, highlighted ? 255 : 128);
    int& fade = fade_levels()[row];
    // Each frame moves a row's fade 8 toward 256 or 0, so a portrait appears fully in 32 frames.
    fade = std::clamp(fade + (highlighted ? kFadeStep : -kFadeStep), 0, kFadeFull);
  }
  const int chosen = cursor_item();
  char playText[32];
  // Every row draws this same text, the cursor character's play count, in the same place; only its
  // height differs with the row's fade.
  std::snprintf(playText, sizeof playText, "PLAY %4d", chosen >= 0 ? saveData.playCount[chosen] : 0);
  for (int row = 0; row < rows; ++row) {
    const int fade = fade_levels()[row];
    const int id = visible_ids[row];
    const int portrait = portraits()[id];
    if (portrait > 0) {
      // The drop shrinks quadratically as fade rises: 327 pixels at fade 0 and 0 at 256, so the
      // portrait rises into place at 160, 288.
      const int drop = (kFadeFull - fade) * (kFadeFull - fade) / 200;
      drawCentred(portrait, 160, 288 + drop, std::min(fade, 255));
    }
    plat::setBlendMode(plat::kBlendAlpha, 255);
    drawTextFaded(font::kMedium, 160, 432 + (kFadeFull - fade) / 4, playText, 256, 255);
  }
  plat::setBlendMode(plat::kBlendAlpha, 255);
  draw_window_frame(312, 120, 272, 328);
  if (chosen >= 0) draw_wrapped_text(320, 128, 16, 20, clean_text(items[chosen].description));
  // Shows 20 minus the idle count divided by 60, reaching 0 at 1200 frames.
  drawNumber(20 - idle_frames / 60, 400, 400, 1, font::kLarge);
}

int select_chara::run() {
  enter_scene("select_chara");
  set_up();
  load_portraits();
  runSceneFrames(*this);
  return result;
}
