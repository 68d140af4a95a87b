// Cut tables of the interface pictures: bitmap fonts, HUD, window parts,
// side panels, banners, faces, menu backdrops, shop and story pictures.
// Shared by the game's loaders and the data generator so they cannot drift.
//
// A sheet is a list of runs; a run is `count` cells of one size laid out at a
// fixed step. What a run fills is told by its `slot` and `index`, whose
// meaning each sheet documents below (a HUD list number, a boss-message
// entry, a particle row ...). Whole pictures are one run covering the sheet.
#pragma once

#include <span>
#include <string_view>

namespace uicuts {

// `count` cells of w x h; cell k is the rectangle (x + k*dx, y + k*dy, w, h),
// stored at (slot, index + k).
struct Run {
  int x, y, w, h;
  int count;
  int dx, dy;
  int slot, index;
};

struct Sheet {
  std::string_view path;  // game path, backslash separated ("data\\font_08.bmp")
  int width, height;      // the size the generator draws; covers every run
  std::span<const Run> runs;
};

// The interface pictures the game loads by name.
enum class Id {
  // Bitmap fonts: 16 x 16 cells, row by row; cell n is the glyph of byte n
  // (slot = font type, index = byte). 128 and 129 are the name entry's
  // delete and end marks.
  Font08,    // "data\\font_08.bmp", 8 x 16
  Font16,    // "data\\font_16.bmp", 16 x 16
  Font32,    // "data\\font_32.bmp", 32 x 32
  Font0806,  // "data\\font_08_06.bmp", 6 x 8
  // Splash, drawn at scale 2: backdrop, rising emblem, studio name.
  SplashBack,
  SplashAho,
  SplashSita,
  // HUD sheet "up_data02\\geji_en.bmp": slot = hudImages list.
  //  0 magic gauge label, 1 graze gauge label, 2 the full gauge bar (the bar
  //  of width w is its left w pixels), 3 emblem (0) and replay sign (1),
  //  4 life icons (8 frames), 5 magic icons (8 frames), 6 the thin enemy
  //  gauge bar, 7 its frame, 8 the player gauge frame.
  Hud,
  // Window parts "up_data02\\window.bmp": slot = windowImages list.
  //  0 corners in order top-left, top-right, bottom-left, bottom-right, each
  //    meant to be centred 4 pixels outside its corner (the border line runs
  //    through the piece's centre, pixels 6..9);
  //  1 edges top, bottom, left, right, each meant to be stretched along its
  //    side just outside the rectangle (the border line is on the side that
  //    touches the rectangle, 3..6 pixels away from it);
  //  2 the window fill; 3 a title bar.
  Window,
  // Side panels "up_data02\\waku_02.bmp": slot 0, index = sidePanels entry
  // (0 left and 1 right in play, 2 left and 3 right on the end scenes).
  SidePanels,
  // Banners "data\\message.bmp": slot = particle image row 24..27, column 0.
  Message,
  // Boss messages "data\\mes_bos.bmp": slot = bossMessageImages row, index =
  // column: row 0 columns 0, 1 the two frames of the warning band, column 2
  // the warning card; row 1 columns 0, 1 the talk balloon's back and frame.
  BossMessage,
  Title,  // "data\\title.bmp": the stage-start card behind "STAGE n"
  // Faces: slot = face row r, index = column c (faceImages index 8r + c).
  Face01,
  Face02,
  // menuImages 0..5
  BgTitle,
  Title02,
  Title03,
  Logo,
  WallBack,
  BgConf,
  // Ranking list background (taller than the screen: it scrolls).
  RankBg,
  // Character select portraits of characters 0 and 1, then of the four
  // unlockable characters 2..5 (shown once unlocked).
  SelectNok,
  SelectTukuyu,
  SelectKorosuke,
  SelectMalidhi,
  SelectRigrig,
  SelectMahina,
  // Shop and equipment: "up_data02\\equip_icon.bmp" slot 0 = the 16 icons,
  // slot 1 = the two level pips (16 x 32 at x 64 and 80; they share their
  // pixels with icon 2, which is therefore not a product icon).
  EquipIcon,
  // "up_data02\\wall_equip_window.bmp" slot 0 row window, 1 description
  // window, 2 shop list window, 3 money box.
  EquipWindow,
  EquipText,  // "up_data02\\wall_equip_text.bmp": slot 0 = the screen title
  ShopWall,
  // Story scene: background, frame, the two button pictures.
  StoryBg,
  StoryFrame,
  StoryButton1,
  StoryButton2,
  Count
};

const Sheet& sheet(Id id);
// Every interface sheet above followed by the stage message sheets and the
// story pictures: the list the generator draws and the tests check.
std::span<const Sheet> allSheets();

// Font type 0..3 (any other value: type 0).
const Sheet& fontSheet(int type);
inline constexpr int kFontGlyphs = 255;  // cells loaded per font; 255 has none

// A stage's boss message sheet ("data\\mes_bos_01.bmp" ...): n 320 x 64
// pictures at y = 0, 192, ... and n 320 x 128 pictures at y = 64, 256, ...
// Unlike the other sheets, cell k of a run goes to bossMessageImages row
// slot + 2k, column 0: the plates to rows 5, 7, 9, 11, the pictures to rows
// 6, 8, 10, 12. Pair k is a name plate (banner kind 1) and its picture
// (banner kind 2): the mid-stage enemy, the boss, its second form, a spare.
// nullptr for a stage id without one.
const Sheet* stageMessageSheet(int stageId);

// Pictures the story scripts show with "#g,name,x,y,..;": each is
// "up_data02\\" + name + ".bmp".
std::span<const Sheet> storyPictures();

}  // namespace uicuts
