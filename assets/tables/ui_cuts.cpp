/*
 * Builds the constant cut tables the header declares. Each Sheet pairs a path and a drawn size
 * with a span of Runs, and small constexpr helpers write out runs that repeat. There are three
 * lists: kSheets, indexed by Id; kStageMessages, keyed by stage id and searched linearly; and
 * kStoryPictures. makeAll joins the three lists in that order into kAll for allSheets. Every table
 * has static storage, so the spans and pointers handed out stay valid for the whole program.
 */
#include "assets/tables/ui_cuts.h"

#include <array>

namespace uicuts {

namespace {

// One whole picture.
constexpr Run whole(int w, int h) { return {0, 0, w, h, 1, 0, 0, 0, 0}; }

// A 16 x 16 grid of w x h font cells, one run per row of the grid.
constexpr std::array<Run, 16> fontGrid(int type, int w, int h) {
  std::array<Run, 16> rows{};
  // Row r starts at y = r*h, steps w to the right across 16 cells, and stores cell k at index 16r
  // + k, so the index is the byte code. Example: for font 08, row 3 cell 1 is the rectangle (8,
  // 48, 8, 16) at index 49.
  for (int r = 0; r < 16; ++r) rows[r] = {0, r * h, w, h, 16, w, 0, type, 16 * r};
  return rows;
}

// The font type numbers 0..3 given here are the cases that fontSheet switches on; 16 cells of each
// size exactly fill the sheet sizes listed in kSheets.
constexpr auto kFont08 = fontGrid(0, 8, 16);
constexpr auto kFont16 = fontGrid(1, 16, 16);
constexpr auto kFont32 = fontGrid(2, 32, 32);
constexpr auto kFont0806 = fontGrid(3, 6, 8);

constexpr Run kSplashBack[] = {whole(320, 240)};
constexpr Run kSplashAho[] = {whole(96, 96)};
constexpr Run kSplashSita[] = {whole(256, 32)};

// The first column is the hudImages slot. The emblem run steps dy = 96, putting the emblem at
// (128, 0) as index 0 and the replay sign at (128, 96) as index 1.
constexpr Run kHud[] = {
    {0, 64, 128, 32, 1, 0, 0, 0, 0},    // magic gauge label
    {0, 96, 128, 32, 1, 0, 0, 1, 0},    // graze gauge label
    {0, 16, 114, 16, 1, 0, 0, 2, 0},    // gauge bar
    {128, 0, 128, 96, 2, 0, 96, 3, 0},  // emblem, replay sign
    {0, 32, 16, 16, 8, 16, 0, 4, 0},    // life icons
    {0, 48, 16, 16, 8, 16, 0, 5, 0},    // magic icons
    {0, 192, 64, 4, 1, 0, 0, 6, 0},     // enemy gauge bar
    {0, 196, 68, 8, 1, 0, 0, 7, 0},     // enemy gauge frame
    {0, 160, 114, 22, 1, 0, 0, 8, 0},   // player gauge frame
};

// Two runs share slot 0 and two share slot 1 by starting at index 0 and index 2. This gives
// corners 0..3 as top-left, top-right, bottom-left, bottom-right, and edges 0..3 as top (32, 0),
// bottom (32, 16), left (0, 32), right (16, 32).
constexpr Run kWindow[] = {
    {0, 0, 16, 16, 2, 16, 0, 0, 0},     // corners top-left, top-right
    {0, 16, 16, 16, 2, 16, 0, 0, 2},    // corners bottom-left, bottom-right
    {32, 0, 64, 16, 2, 0, 16, 1, 0},    // edges top, bottom
    {0, 32, 16, 64, 2, 16, 0, 1, 2},    // edges left, right
    {256, 0, 256, 256, 1, 0, 0, 2, 0},  // fill
    {0, 256, 320, 32, 1, 0, 0, 3, 0},   // title bar
};

// Four 120 x 480 panels sit at x = 0, 128, 256, 384; the last one ends at 504, the sheet width.
constexpr Run kSidePanels[] = {{0, 0, 120, 480, 4, 128, 0, 0, 0}};

// Four 128-pixel bands stack to the full 512-pixel height, and each band goes to its own particle
// row (24..27) at column 0.
constexpr Run kMessage[] = {
    {0, 0, 194, 128, 1, 0, 0, 24, 0},
    {0, 128, 194, 128, 1, 0, 0, 25, 0},
    {0, 256, 194, 128, 1, 0, 0, 26, 0},
    {0, 384, 194, 128, 1, 0, 0, 27, 0},
};

// With dy = 128, the balloon back is at y 128 and its frame at y 256. The portraits are at y 368
// and y 496; the second ends at 624, the sheet height.
constexpr Run kBossMessage[] = {
    {0, 0, 320, 64, 2, 0, 64, 0, 0},      // warning band, two frames
    {320, 0, 128, 64, 1, 0, 0, 0, 2},     // warning card
    {0, 128, 400, 112, 2, 0, 128, 1, 0},  // talk balloon back, frame
    {0, 368, 320, 128, 2, 0, 128, 2, 0},  // the two heroes' talk portraits
};

constexpr Run kTitle[] = {whole(400, 480)};

// Each run is one face row of four 128-pixel faces, filling the 512-pixel width; the index is the
// column.
constexpr Run kFace01[] = {
    {0, 0, 128, 128, 4, 128, 0, 0, 0},
    {0, 128, 128, 128, 4, 128, 0, 1, 0},
};
constexpr Run kFace02[] = {
    {0, 0, 128, 128, 4, 128, 0, 0, 0},   {0, 128, 128, 128, 4, 128, 0, 1, 0}, {0, 256, 128, 128, 4, 128, 0, 2, 0},
    {0, 384, 128, 128, 4, 128, 0, 3, 0}, {0, 512, 128, 128, 4, 128, 0, 4, 0},
};

// One whole-screen run shared by every 640 x 480 sheet in kSheets.
constexpr Run kScreen[] = {whole(640, 480)};
constexpr Run kLogo[] = {whole(256, 112)};
constexpr Run kRankBg[] = {whole(640, 960)};
constexpr Run kPortrait[] = {whole(256, 320)};

// The two runs of 8 give slot 0 indices 0..7 and 8..15. The pips at x 64 and 80 fall inside icon
// 2's rectangle (64..95, row 0).
constexpr Run kEquipIcon[] = {
    {0, 0, 32, 32, 8, 32, 0, 0, 0},
    {0, 32, 32, 32, 8, 32, 0, 0, 8},
    {64, 0, 16, 32, 2, 16, 0, 1, 0},
};
constexpr Run kEquipWindow[] = {
    {0, 0, 512, 48, 1, 0, 0, 0, 0},
    {0, 48, 512, 80, 1, 0, 0, 1, 0},
    {0, 128, 512, 176, 1, 0, 0, 2, 0},
    {0, 304, 224, 53, 1, 0, 0, 3, 0},
};
constexpr Run kEquipText[] = {{0, 0, 256, 64, 1, 0, 0, 0, 0}};
constexpr Run kButton[] = {whole(160, 32)};

// sheet() indexes this array by the Id value, so entries must follow the enum order exactly, with
// one entry per Id.
constexpr std::array<Sheet, static_cast<int>(Id::Count)> kSheets = {{
    {"data\\font_08.bmp", 128, 256, kFont08},
    {"data\\font_16.bmp", 256, 256, kFont16},
    {"data\\font_32.bmp", 512, 512, kFont32},
    {"data\\font_08_06.bmp", 96, 128, kFont0806},
    {"up_data02\\splash_back.bmp", 320, 240, kSplashBack},
    {"up_data02\\splash_aho.bmp", 96, 96, kSplashAho},
    {"up_data02\\splash_sita.bmp", 256, 32, kSplashSita},
    {"up_data02\\geji_en.bmp", 256, 208, kHud},
    {"up_data02\\window.bmp", 512, 288, kWindow},
    {"up_data02\\waku_02.bmp", 504, 480, kSidePanels},
    {"data\\message.bmp", 194, 512, kMessage},
    {"data\\mes_bos.bmp", 448, 624, kBossMessage},
    {"data\\title.bmp", 400, 480, kTitle},
    {"data\\face_01.bmp", 512, 256, kFace01},
    {"data\\face_02.bmp", 512, 640, kFace02},
    {"up_data02\\bg_title.bmp", 640, 480, kScreen},
    {"data\\title_02.bmp", 640, 480, kScreen},
    {"data\\title_03.bmp", 640, 480, kScreen},
    {"data\\rogo.bmp", 256, 112, kLogo},
    {"up_data02\\wall_back.bmp", 640, 480, kScreen},
    {"up_data02\\bg_conf.bmp", 640, 480, kScreen},
    {"up_data02\\rank_bg.bmp", 640, 960, kRankBg},
    {"up_data02\\select_nok.bmp", 256, 320, kPortrait},
    {"up_data02\\select_tukuyu.bmp", 256, 320, kPortrait},
    {"up_data02\\select_korosuke.bmp", 256, 320, kPortrait},
    {"up_data02\\select_malidhi.bmp", 256, 320, kPortrait},
    {"up_data02\\select_rigrig.bmp", 256, 320, kPortrait},
    {"up_data02\\select_mahina.bmp", 256, 320, kPortrait},
    {"up_data02\\equip_icon.bmp", 256, 64, kEquipIcon},
    {"up_data02\\wall_equip_window.bmp", 512, 360, kEquipWindow},
    {"up_data02\\wall_equip_text.bmp", 256, 64, kEquipText},
    {"up_data02\\wall_shop_wall.bmp", 640, 480, kScreen},
    {"data\\bg_01.bmp", 640, 480, kScreen},
    {"data\\waku_01.bmp", 640, 480, kScreen},
    {"data\\botan1.bmp", 160, 32, kButton},
    {"data\\botan2.bmp", 160, 32, kButton},
}};

// Stage message sheets: n pairs of a 320 x 64 plate and a 320 x 128 picture.
constexpr std::array<Run, 2> messagePairs(int n) {
  // Both runs step 192 pixels. For n = 4, the last picture ends at 64 + 3*192 + 128 = 768, which
  // is stage 1's sheet height.
  return {{{0, 0, 320, 64, n, 0, 192, 5, 0}, {0, 64, 320, 128, n, 0, 192, 6, 0}}};
}
constexpr auto kMes4 = messagePairs(4);
constexpr auto kMes3 = messagePairs(3);
constexpr auto kMes2 = messagePairs(2);
constexpr auto kMes1 = messagePairs(1);

struct StageMessage {
  int stageId;
  Sheet sheet;
};
// Stage ids 7..10 have no entry, so stageMessageSheet returns nullptr for them.
constexpr StageMessage kStageMessages[] = {
    {1, {"data\\mes_bos_01.bmp", 320, 768, kMes4}},    {2, {"data\\mes_bos_02.bmp", 320, 384, kMes2}},
    {3, {"data\\mes_bos_03.bmp", 320, 576, kMes3}},    {4, {"data\\mes_bos_04.bmp", 320, 576, kMes3}},
    {5, {"data\\mes_bos_05.bmp", 320, 576, kMes3}},    {6, {"data\\mes_bos_06.bmp", 320, 384, kMes2}},
    {11, {"data\\mes_bos_ex01.bmp", 320, 192, kMes1}},
};

constexpr Run kStoryScene[] = {whole(480, 240)};
constexpr Run kStoryFigure[] = {whole(192, 256)};
constexpr Sheet kStoryPictures[] = {
    {"up_data02\\story_sky.bmp", 480, 240, kStoryScene},      {"up_data02\\story_town.bmp", 480, 240, kStoryScene},
    {"up_data02\\story_fortress.bmp", 480, 240, kStoryScene}, {"up_data02\\story_nokundhi.bmp", 192, 256, kStoryFigure},
    {"up_data02\\story_tukuyu.bmp", 192, 256, kStoryFigure},  {"up_data02\\story_enemy.bmp", 192, 256, kStoryFigure},
};

// 36 interface sheets + 7 stage message sheets + 6 story pictures = 49.
constexpr std::size_t kAllCount = kSheets.size() + std::size(kStageMessages) + std::size(kStoryPictures);

// The copy order fixes allSheets' order; n reaches kAllCount exactly because the three sizes were
// summed above.
constexpr std::array<Sheet, kAllCount> makeAll() {
  std::array<Sheet, kAllCount> all{};
  std::size_t n = 0;
  for (const Sheet& s : kSheets) all[n++] = s;
  for (const StageMessage& m : kStageMessages) all[n++] = m.sheet;
  for (const Sheet& s : kStoryPictures) all[n++] = s;
  return all;
}
constexpr auto kAll = makeAll();

}  // namespace

const Sheet& sheet(Id id) { return kSheets[static_cast<int>(id)]; }

std::span<const Sheet> allSheets() { return kAll; }

// Type 0 and every value outside 1..3 fall to the default case and get font 08.
const Sheet& fontSheet(int type) {
  switch (type) {
    case 1: return sheet(Id::Font16);
    case 2: return sheet(Id::Font32);
    case 3: return sheet(Id::Font0806);
    default: return sheet(Id::Font08);
  }
}

// Returns the first entry whose stage id matches, as a pointer into the static table.
const Sheet* stageMessageSheet(int stageId) {
  for (const StageMessage& m : kStageMessages)
    if (m.stageId == stageId) return &m.sheet;
  return nullptr;
}

std::span<const Sheet> storyPictures() { return kStoryPictures; }

}  // namespace uicuts
