// The interface pictures: their cut tables hold together, and the generated
// game folder has every sheet at its size with a picture in every cut, fonts
// with a glyph exactly where a byte has one, and the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "assets/tables/ui_cuts.h"

namespace {

namespace fs = std::filesystem;

// A 32-bit BMP's alpha channel, top row first.
struct Alpha {
  // Width and height in pixels; `a` holds one alpha byte per pixel in row-major order at index y *
  // w + x, with y = 0 as the top row.
  int w = 0, h = 0;
  std::vector<std::uint8_t> a;
  // Counts the pixels of the rectangle whose alpha is above 32. It does no bounds checks, so the
  // caller keeps the rectangle inside w by h. A fully opaque 4 by 4 cut gives 16.
  int opaqueIn(int x0, int y0, int w0, int h0) const {
    int n = 0;
    for (int y = y0; y < y0 + h0; ++y)
      for (int x = x0; x < x0 + w0; ++x) n += a[std::size_t(y) * w + x] > 32;
    return n;
  }
};

// Reads the whole file as bytes. A missing file yields an empty vector, which readAlpha then
// rejects through its 54-byte minimum.
std::vector<std::uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the BMP header at fixed little-endian offsets: the pixel-data offset at 10, the width at
// 18, the height at 22 and the bits per pixel at 28. Only 32-bit images with positive width and
// height pass, so a negative (top-down) height fails. On failure `img` is left untouched.
bool readAlpha(const fs::path& p, Alpha& img) {
  const std::vector<std::uint8_t> b = readAll(p);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  auto u32 = [&](std::size_t o) {
    // The top byte is widened to 32 bits before its shift of 24, so a byte of 128 or more is not
    // shifted into the sign bit of an int.
    return std::uint32_t(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | std::uint32_t(b[o + 3]) << 24);
  };
  const std::size_t offset = u32(10);
  const int w = int(u32(18)), h = int(u32(22));
  if ((b[28] | b[29] << 8) != 32 || w <= 0 || h <= 0) return false;
  // The pixel bytes, w * h * 4 of them, must fit after the offset. A 16 by 16 sheet at offset 54
  // needs at least 54 + 1024 = 1078 bytes.
  if (offset + std::size_t(w) * h * 4 > b.size()) return false;
  img.w = w;
  img.h = h;
  img.a.resize(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.a[std::size_t(y) * w + x] = b[offset + (std::size_t(h - 1 - y) * w + x) * 4 + 3];
  return true;
}

// Table paths use backslashes; they become slashes so the path joins under `root` on the host.
fs::path hostPath(const fs::path& root, std::string_view gamePath) {
  std::string s(gamePath);
  for (char& c : s)
    if (c == '\\') c = '/';
  return root / s;
}

// A run's k-th cut sits at (x + k * dx, y + k * dy). The check covers both the first and the last
// cut, using min and max because dx or dy may be negative. With x = 0, dx = 16, count = 4 and w =
// 16, lastX is 48, so the sheet must be at least 64 wide.
TEST(UiCuts, RunsStayInsideTheirSheet) {
  for (const uicuts::Sheet& s : uicuts::allSheets()) {
    SCOPED_TRACE(std::string(s.path));
    ASSERT_FALSE(s.runs.empty());
    for (const uicuts::Run& r : s.runs) {
      ASSERT_GT(r.count, 0);
      ASSERT_GT(r.w, 0);
      ASSERT_GT(r.h, 0);
      const int lastX = r.x + (r.count - 1) * r.dx, lastY = r.y + (r.count - 1) * r.dy;
      EXPECT_GE(std::min(r.x, lastX), 0);
      EXPECT_GE(std::min(r.y, lastY), 0);
      EXPECT_LE(std::max(r.x, lastX) + r.w, s.width);
      EXPECT_LE(std::max(r.y, lastY) + r.h, s.height);
    }
  }
}

// The loaders look sheets up by id: an id must name its own file.
TEST(UiCuts, EachIdNamesItsFile) {
  using uicuts::Id;
  const std::pair<Id, std::string_view> cases[] = {
      {Id::Font08, "data\\font_08.bmp"},
      {Id::Font0806, "data\\font_08_06.bmp"},
      {Id::SplashBack, "up_data02\\splash_back.bmp"},
      {Id::SplashSita, "up_data02\\splash_sita.bmp"},
      {Id::Hud, "up_data02\\geji_en.bmp"},
      {Id::Window, "up_data02\\window.bmp"},
      {Id::SidePanels, "up_data02\\waku_02.bmp"},
      {Id::Message, "data\\message.bmp"},
      {Id::BossMessage, "data\\mes_bos.bmp"},
      {Id::Title, "data\\title.bmp"},
      {Id::Face02, "data\\face_02.bmp"},
      {Id::BgTitle, "up_data02\\bg_title.bmp"},
      {Id::Logo, "data\\rogo.bmp"},
      {Id::BgConf, "up_data02\\bg_conf.bmp"},
      {Id::RankBg, "up_data02\\rank_bg.bmp"},
      {Id::SelectTukuyu, "up_data02\\select_tukuyu.bmp"},
      {Id::EquipIcon, "up_data02\\equip_icon.bmp"},
      {Id::EquipText, "up_data02\\wall_equip_text.bmp"},
      {Id::ShopWall, "up_data02\\wall_shop_wall.bmp"},
      {Id::StoryBg, "data\\bg_01.bmp"},
      {Id::StoryButton2, "data\\botan2.bmp"},
  };
  for (const auto& [id, path] : cases) EXPECT_EQ(uicuts::sheet(id).path, path);
}

TEST(UiCuts, LookupsAndTheStagesMessagePairs) {
  struct Case {
    int stageId;
    int pairs;  // 0: no sheet
  };
  // Stages 1 to 6 and 11 have a sheet; stages 0, 7, 12 and -1 must give a null pointer.
  const Case cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {11, 1}, {0, 0}, {7, 0}, {12, 0}, {-1, 0}};
  for (const Case& c : cases) {
    const uicuts::Sheet* s = uicuts::stageMessageSheet(c.stageId);
    if (c.pairs == 0) {
      EXPECT_EQ(s, nullptr) << c.stageId;
      continue;
    }
    ASSERT_NE(s, nullptr) << c.stageId;
    ASSERT_EQ(s->runs.size(), 2u);
    EXPECT_EQ(s->runs[0].count, c.pairs) << c.stageId;
    EXPECT_EQ(s->runs[1].count, c.pairs) << c.stageId;
  }
  EXPECT_EQ(uicuts::fontSheet(3).path, "data\\font_08_06.bmp");
  EXPECT_EQ(uicuts::fontSheet(9).path, "data\\font_08.bmp");
}

// Each non-font cut must have more than w * h / 50 opaque pixels, about 2 percent. A 32 by 32 cut
// needs more than 1024 / 50 = 20.
TEST(UiSheets, EverySheetExistsAtItsSizeWithAPictureInEveryCut) {
  const fs::path root = VELKARO_GAME_DIR;
  for (const uicuts::Sheet& s : uicuts::allSheets()) {
    if (s.path.starts_with("data\\font_")) continue;  // fonts: checked per byte below
    SCOPED_TRACE(std::string(s.path));
    Alpha img;
    ASSERT_TRUE(readAlpha(hostPath(root, s.path), img)) << "missing or not a 32-bit BMP";
    EXPECT_EQ(img.w, s.width);
    EXPECT_EQ(img.h, s.height);
    for (const uicuts::Run& r : s.runs)
      for (int k = 0; k < r.count; ++k) {
        const int x0 = r.x + k * r.dx, y0 = r.y + k * r.dy;
        // These asserts keep opaqueIn inside the picture, since it does not check bounds itself.
        ASSERT_LE(x0 + r.w, img.w);
        ASSERT_LE(y0 + r.h, img.h);
        EXPECT_GT(img.opaqueIn(x0, y0, r.w, r.h), r.w * r.h / 50)
            << "cut (" << x0 << "," << y0 << "," << r.w << "," << r.h << ") is (almost) empty";
      }
  }
}

// A font sheet is a 16 by 16 grid of cells, so byte b sits at column b % 16 and row b / 16. Byte
// 0x41 = 65 is at column 1, row 4. Bytes 0 and 0x20 must be blank; any other non-printable byte is
// not checked.
TEST(UiSheets, FontCellsHaveGlyphsExactlyForPrintableBytes) {
  const fs::path root = VELKARO_GAME_DIR;
  auto printable = [](int b) { return (b >= 0x21 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF) || b == 128 || b == 129; };
  for (int type = 0; type < 4; ++type) {
    const uicuts::Sheet& s = uicuts::fontSheet(type);
    SCOPED_TRACE(std::string(s.path));
    Alpha img;
    ASSERT_TRUE(readAlpha(hostPath(root, s.path), img)) << "missing or not a 32-bit BMP";
    ASSERT_EQ(img.w, s.width);
    ASSERT_EQ(img.h, s.height);
    const int cw = s.width / 16, ch = s.height / 16;
    for (int b = 0; b < 256; ++b) {
      const int ink = img.opaqueIn((b % 16) * cw, (b / 16) * ch, cw, ch);
      if (printable(b)) {
        EXPECT_GT(ink, 0) << "byte " << b << " has no glyph";
      } else if (b == 0 || b == 0x20) {
        EXPECT_EQ(ink, 0) << "byte " << b << " should be blank";
      }
    }
  }
}

// Runs the generator with `--only art` into a fresh temporary folder named after the process id.
// It then compares every sheet byte for byte with the game folder's copy. The folder is removed
// before the run and again after it.
TEST(UiSheets, GeneratorOutputIsTheSameEveryRun) {
  const fs::path datagen = fs::path(VELKARO_GAME_DIR).parent_path() / "datagen";
  ASSERT_TRUE(fs::exists(datagen)) << datagen;
  const fs::path again = fs::temp_directory_path() / ("ui_determinism_" + std::to_string(::getpid()));
  fs::remove_all(again);
  // Single quotes keep spaces in either path from splitting the shell command.
  const std::string cmd = "'" + datagen.string() + "' '" + again.string() + "' --only art";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  for (const uicuts::Sheet& s : uicuts::allSheets()) {
    const auto a = readAll(hostPath(VELKARO_GAME_DIR, s.path)), b = readAll(hostPath(again, s.path));
    EXPECT_FALSE(a.empty()) << s.path;
    EXPECT_TRUE(a == b) << s.path << " differs between runs";
  }
  fs::remove_all(again);
}

}  // namespace
