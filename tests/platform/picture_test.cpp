/*
 * Drives the platform drawing layer in a headless test fixture that provides a temporary game
 * folder. Bitmaps are written with SDL and loaded through game paths with backslashes. Each pixel
 * is read back by saving a one-pixel screenshot and loading it with SDL. The tests cover colour
 * keying and alpha, image cuts and their lifetime, cell sheets, blend modes and brightness, target
 * images, presenting, text, rotated draws and exact agreement between two drawing paths.
 */
#include <SDL.h>

#include <filesystem>

#include "platform/platform.h"
#include "platform/sjis.h"
#include "tests/platform/temp_game_folder.h"

namespace {

using platform_test::HeadlessTest;

// Colours are written as 0xRRGGBB, the same form pixel() returns.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

// Saves a 2 x 1 bitmap: 24-bit from two RGB colours, or 32-bit ARGB.
void saveBmp(const std::string& path, uint32_t left, uint32_t right, bool withAlpha) {
  // Both layouts use 32-bit pixels, so each colour is stored as one word. In RGB888 the top byte
  // is unused.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32,
                                                  withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(s, nullptr);
  auto* px = static_cast<uint32_t*>(s->pixels);
  px[0] = left;
  px[1] = right;
  SDL_Surface* out = s;
  // Converting to three bytes per pixel gives a file with no alpha channel, which is what makes
  // black keyable.
  if (!withAlpha) out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);  // a true 24-bit file
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_EQ(SDL_SaveBMP(out, path.c_str()), 0);
  // out differs from s only when a converted copy was made.
  if (out != s) SDL_FreeSurface(out);
  SDL_FreeSurface(s);
}

class Picture : public HeadlessTest {
 protected:
  // The colour (0xRRGGBB) of a picture pixel, read back through a screenshot.
  uint32_t pixel(int x, int y) {
    // The screenshot is written through a game path with a backslash and read back from the same
    // file through the fixture's real path.
    EXPECT_EQ(plat::saveScreenBmp(x, y, x + 1, y + 1, "save\\px.bmp"), 0);
    SDL_Surface* s = SDL_LoadBMP(folder.path("save/px.bmp").c_str());
    // This value has a non-zero top byte, so it can equal no 0xRRGGBB colour and a failed load
    // fails the check.
    if (!s) return 0xDEADBEEF;
    Uint8 r, g, b;
    // The mask drops the byte beyond a three-byte pixel and any alpha before the value is decoded.
    SDL_GetRGB(*static_cast<uint32_t*>(s->pixels) & 0xFFFFFF, s->format, &r, &g, &b);
    // For 24-bit files the stored bytes are taken directly in blue, green, red order instead.
    if (s->format->BytesPerPixel == 3) {
      auto* p = static_cast<uint8_t*>(s->pixels);
      b = p[0], g = p[1], r = p[2];
    }
    SDL_FreeSurface(s);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  }
  // Draws the image at (0, 0) over a red background.
  void drawOverRed(int image, bool trans) {
    // The red 4 x 4 box shows through wherever the image leaves a pixel undrawn or transparent.
    plat::clearTarget();
    plat::drawBox(0, 0, 4, 4, kRed, true);
    plat::drawImage(0, 0, image, trans);
  }
};

// Of the four cases, only trans on a 24-bit image keys black out. On a 32-bit image, trans honours
// alpha, so the alpha-0 green left pixel shows red. Without trans the alpha is ignored and that
// pixel shows green.
TEST_F(Picture, BlackIsTransparentIn24BitBitmapsOnly) {
  saveBmp(folder.path("data/rgb.bmp"), 0x000000, 0xFFFFFF, false);
  // 32-bit: left pixel fully transparent green, right pixel opaque black.
  saveBmp(folder.path("data/argb.bmp"), 0x0000FF00, 0xFF000000, true);
  // Handles are positive on success; the loads below show -1 on failure.
  int rgb = plat::loadImage("data\\rgb.bmp");
  int argb = plat::loadImage("data\\argb.bmp");
  ASSERT_GT(rgb, 0);
  ASSERT_GT(argb, 0);
  struct Case {
    int image;
    bool trans;
    uint32_t left, right;
  } cases[] = {
      {rgb, true, kRed, 0xFFFFFF},       // black keyed out
      {rgb, false, 0x000000, 0xFFFFFF},  // drawn as it is
      {argb, true, kRed, 0x000000},      // alpha used; opaque black stays
      {argb, false, kGreen, 0x000000},   // alpha ignored
  };
  for (const auto& c : cases) {
    drawOverRed(c.image, c.trans);
    EXPECT_EQ(pixel(0, 0), c.left) << "image " << c.image << " trans " << c.trans;
    EXPECT_EQ(pixel(1, 0), c.right) << "image " << c.image << " trans " << c.trans;
  }
}

TEST_F(Picture, CutsShareTheSheetAndOutliveIt) {
  saveBmp(folder.path("data/sheet.bmp"), 0x0000FF, kGreen, false);
  int sheet = plat::loadImage("data\\sheet.bmp");
  // The cut takes the sheet's right, green pixel, and cutting that again at (0, 0) keeps the same
  // pixel. A width of 2 starting at column 1 runs past the 2-pixel sheet and gives -1.
  int right = plat::cutImage(sheet, 1, 0, 1, 1);
  ASSERT_GT(right, 0);
  int again = plat::cutImage(right, 0, 0, 1, 1);  // a cut of a cut
  ASSERT_GT(again, 0);
  EXPECT_EQ(plat::cutImage(sheet, 1, 0, 2, 1), -1);  // beyond the sheet
  // Releasing the sheet invalidates only its own handle. The cut still reports width 1 and draws
  // green.
  plat::releaseImage(sheet);
  int w = 0, h = 0;
  EXPECT_EQ(plat::imageSize(sheet, &w, &h), -1);
  ASSERT_EQ(plat::imageSize(again, &w, &h), 0);
  EXPECT_EQ(w, 1);
  drawOverRed(again, true);
  EXPECT_EQ(pixel(0, 0), kGreen);
  // releaseAllImages invalidates cuts too, so the later draw leaves the red background.
  plat::releaseAllImages();
  drawOverRed(again, true);  // released handles draw nothing
  EXPECT_EQ(pixel(0, 0), kRed);
}

TEST_F(Picture, DivImageCellsAreNumberedRowByRow) {
  // 2 x 1 sheet cut into two 1 x 1 cells.
  saveBmp(folder.path("data/div.bmp"), 0x0000FF, kGreen, false);
  int cells[2] = {-1, -1};
  // The second cell is the sheet's right pixel, so cells run left to right along the row. Asking
  // for four cells on a sheet one pixel high fails with -1.
  ASSERT_EQ(plat::loadDivImage("data\\div.bmp", 2, 2, 1, 1, 1, cells), 0);
  drawOverRed(cells[1], false);
  EXPECT_EQ(pixel(0, 0), kGreen);
  EXPECT_EQ(plat::loadDivImage("data\\div.bmp", 4, 2, 2, 1, 1, cells), -1);  // more cells than the sheet holds
  EXPECT_EQ(plat::loadImage("data\\missing.bmp"), -1);
  // A file that starts with "BM" but holds no valid bitmap is also refused.
  folder.write("data/garbage.bmp", "BM garbage");
  EXPECT_EQ(plat::loadImage("data\\garbage.bmp"), -1);
}

// Tracing the cases: with no blend the box is white. Alpha blending at 0 leaves red. At 255 with
// brightness (0, 255, 0), white becomes green. Adding that green to red gives 0xFFFF00.
TEST_F(Picture, BlendModesAndBrightness) {
  struct Case {
    int mode, param;
    int r, g, b;
    uint32_t expect;  // a white box over red
  } cases[] = {
      {plat::kBlendNone, 0, 255, 255, 255, 0xFFFFFF},
      {plat::kBlendAlpha, 0, 255, 255, 255, kRed},
      {plat::kBlendAlpha, 255, 0, 255, 0, kGreen},
      {plat::kBlendAdd, 255, 0, 255, 0, 0xFFFF00},
  };
  for (const auto& c : cases) {
    // Defaults are restored before the red box so the previous case's blend or brightness cannot
    // tint it.
    plat::setBlendMode(plat::kBlendNone, 255);
    plat::setBrightness(255, 255, 255);
    plat::drawBox(0, 0, 4, 4, kRed, true);
    plat::setBlendMode(c.mode, c.param);
    plat::setBrightness(c.r, c.g, c.b);
    plat::drawBox(0, 0, 4, 4, 0xFFFFFF, true);
    // The defaults are restored again so the next case starts from them.
    plat::setBlendMode(plat::kBlendNone, 255);
    plat::setBrightness(255, 255, 255);
    EXPECT_EQ(pixel(1, 1), c.expect) << c.mode << " " << c.param;
  }
}

// A target image filled green and drawn at (10, 10) covers (12, 12). Presenting counts one frame,
// advances the headless clock by 17 ms, and leaves the picture cleared to black.
TEST_F(Picture, TargetImagesAndThePresentedPictureIsCleared) {
  int target = plat::makeTargetImage(8, 8);
  ASSERT_GT(target, 0);
  plat::setDrawTarget(target);
  plat::clearTarget();
  plat::drawBox(0, 0, 8, 8, kGreen, true);
  // kBackBuffer sends drawing back to the presented picture.
  plat::setDrawTarget(plat::kBackBuffer);
  plat::drawImage(10, 10, target, true);
  EXPECT_EQ(pixel(12, 12), kGreen);
  int before = plat::millis();
  plat::presentPicture();
  EXPECT_EQ(plat::framesPresented(), 1);
  EXPECT_EQ(plat::millis() - before, 17);  // the headless clock
  EXPECT_EQ(pixel(12, 12), 0x000000u);
}

// An empty string measures 0. At size 16, two wide characters measure wider than "i", and two
// filled squares drawn in white from (0, 0) cover (8, 8).
TEST_F(Picture, TextIsDrawnAndMeasured) {
  EXPECT_EQ(plat::stringWidth(""), 0);
  plat::setFontSize(16);
  int narrow = plat::stringWidth("i");
  int wide = plat::stringWidth(plat::sjis("ああ").c_str());
  EXPECT_GT(wide, narrow);
  plat::drawString(0, 0, plat::sjis("■■").c_str(), 0xFFFFFF);
  EXPECT_EQ(pixel(8, 8), 0xFFFFFFu);
}

}  // namespace

namespace {

// Reuses the Picture fixture and its helpers under a second test name.
class RotatedPicture : public Picture {};

// At scale 2 the 2 x 1 image is 4 x 2, centred at (20, 20), so it covers x 18 to 21 and y 19 to
// 20, with blue on x 18 to 19. A quarter turn makes it 2 x 4 over x 19 to 20 and y 18 to 21, blue
// on top, leaving (18, 20) red. Mirroring moves green to x 18 to 19.
TEST_F(RotatedPicture, RotatedAndMirroredDrawsLandOnThePicture) {
  saveBmp(folder.path("data/pair.bmp"), 0x0000FF, kGreen, false);  // blue, green
  int pair = plat::loadImage("data\\pair.bmp");
  ASSERT_GT(pair, 0);
  struct Case {
    double angle;
    bool mirror;
    uint32_t at20x19, at20x20, at18x20;
  } cases[] = {
      {1.5707963267948966, false, 0x0000FF, kGreen, kRed},  // a quarter turn clockwise: blue on top
      {0.0, true, 0x0000FF, 0x0000FF, kGreen},              // mirrored: green on the left
  };
  for (const auto& c : cases) {
    plat::clearTarget();
    plat::drawBox(0, 0, 40, 40, kRed, true);
    plat::drawRotated(20, 20, 2.0, c.angle, pair, true, c.mirror);
    EXPECT_EQ(pixel(20, 19), c.at20x19) << c.angle;
    EXPECT_EQ(pixel(20, 20), c.at20x20) << c.angle;
    EXPECT_EQ(pixel(18, 20), c.at18x20) << c.angle;
  }
}

}  // namespace

namespace {

// Unrotated same-size draws onto the picture are copied by the game's own
// code; onto a target image SDL still draws them. Both must give the same
// pixels: the same draws, at whole and half-pixel corners, over the edges
// and inside a draw area, in every blend mode and brightness.
TEST_F(Picture, PlainDrawsMatchSdlsOwn) {
  constexpr int kW = 5, kH = 3;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(sheet, nullptr);
  for (int i = 0; i < kW * kH; ++i) {
    // Alpha cycles through 0, 255 and two varied values, so every draw meets transparent, opaque
    // and partial pixels.
    const uint32_t alpha = i % 4 == 0 ? 0 : i % 4 == 1 ? 255 : (i * 83) % 256;
    static_cast<uint32_t*>(sheet->pixels)[i] = alpha << 24 | ((i * 37) % 256) << 16 | ((i * 91) % 256) << 8 | (i * 13);
  }
  std::filesystem::create_directories(folder.path("data"));
  ASSERT_EQ(SDL_SaveBMP(sheet, folder.path("data/argb.bmp").c_str()), 0);
  SDL_FreeSurface(sheet);
  const int image = plat::loadImage("data\\argb.bmp");
  ASSERT_GT(image, 0);
  // The target is as large as the compared area of the picture.
  constexpr int kSide = 16;
  const int target = plat::makeTargetImage(kSide, kSide);
  ASSERT_GT(target, 0);
  struct Draw {
    int x, y;  // drawRotated2's centre: half-pixel corners, the image being odd-sized
    bool trans;
    int mode, param, r, g, b;
    bool clipped;  // inside the draw area (3, 2) to (12, 9)
  } draws[] = {
      {8, 8, true, plat::kBlendAlpha, 255, 255, 255, 255, false},
      {1, 0, true, plat::kBlendAlpha, 140, 255, 255, 255, false},
      {15, 15, true, plat::kBlendAlpha, 255, 255, 128, 128, false},
      {4, 3, true, plat::kBlendAdd, 255, 255, 255, 255, true},
      {11, 8, true, plat::kBlendAdd, 77, 30, 200, 255, true},
      {6, 12, false, plat::kBlendNone, 0, 255, 255, 255, false},
      {9, 5, false, plat::kBlendAlpha, 200, 255, 255, 255, true},
      {-2, 14, true, plat::kBlendNone, 255, 90, 255, 10, false},
      {7, 7, true, plat::kBlendAlpha, 255, 255, 255, 255, true},
  };
  // The same sequence is drawn onto whichever surface is given, starting from default blend and
  // brightness.
  auto drawAll = [&](int onto) {
    plat::setDrawTarget(onto);
    plat::setBlendMode(plat::kBlendNone, 255);
    plat::setBrightness(255, 255, 255);
    // Four bands, each 4 rows high. The step never carries between channels: at y 12 the colour is
    // 0xB4BCC4.
    for (int y = 0; y < kSide; y += 4) plat::drawBox(0, y, kSide, y + 4, 0x305070 + y * 0x0B0907, true);
    for (const auto& d : draws) {
      if (d.clipped)
        plat::setDrawArea(3, 2, 12, 9);
      else
        plat::clearDrawArea();
      plat::setBlendMode(d.mode, d.param);
      plat::setBrightness(d.r, d.g, d.b);
      plat::drawRotated2(d.x, d.y, 1.0, 1.0, 0.0, image, d.trans, false);
      // Swapping x and y places a second, plain-call copy of each draw somewhere else.
      plat::drawImage(d.y, d.x, image, d.trans);
    }
    // Defaults are restored so the final copy of the target and the screenshot are not clipped or
    // blended.
    plat::clearDrawArea();
    plat::setBlendMode(plat::kBlendNone, 255);
    plat::setBrightness(255, 255, 255);
  };
  // Drawing to the target first leaves the back buffer's own pass untouched by it.
  drawAll(target);
  drawAll(plat::kBackBuffer);
  // The target goes 100 pixels to the right with no keying, so its pixels are copied as they stand
  // beside the picture's own.
  plat::drawImage(100, 0, target, false);
  ASSERT_EQ(plat::saveScreenBmp(0, 0, 100 + kSide, kSide, "save\\both.bmp"), 0);
  SDL_Surface* saved = SDL_LoadBMP(folder.path("save/both.bmp").c_str());
  ASSERT_NE(saved, nullptr);
  // RGB888 gives four bytes per pixel, so a row can be read as 32-bit words.
  SDL_Surface* both = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(saved);
  ASSERT_NE(both, nullptr);
  for (int y = 0; y < kSide; ++y) {
    // Rows are stepped by pitch, which may exceed the width times four.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(both->pixels) + y * both->pitch);
    // Each picture pixel must equal the target's pixel 100 columns to its right.
    for (int x = 0; x < kSide; ++x) EXPECT_EQ(row[x], row[100 + x]) << x << "," << y;
  }
  SDL_FreeSurface(both);
}

}  // namespace
