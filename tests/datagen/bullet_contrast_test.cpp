// Enemy bullets stay readable on every ground: each bullet picture, laid
// over each ground tile of each stage, must stand apart from the ground by
// its dark rim or by its bright core.
//
// The measure, in luminance (0..1, Rec. 709 weights on the stored values):
// a bullet's rim is the 15th percentile of its opaque pixels, its core the
// 85th; a tile's ground spans its 10th to 90th percentile. The contrast of a
// bullet on a tile is how far the rim lies below the ground's dark end or the
// core above its bright end, whichever is more. The floor is 0.20 (about 50
// of 255 grey levels): a bullet that is neither that much darker at its edge
// nor that much brighter at its heart than nine tenths of the ground under
// it blends in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/tables/cuts.h"
#include "tests/datagen/sprites_bmp.h"

namespace {

namespace fs = std::filesystem;
using datagen_test::hostPath;
using datagen_test::Image;
using datagen_test::readAll;
using datagen_test::readBmp32;

constexpr double kFloor = 0.20;
constexpr int kTile = 64, kMapHeader = 19, kLayerBytes = 1024;

double luminance(std::uint32_t argb) {
  const double r = (argb >> 16 & 0xFF) / 255.0, g = (argb >> 8 & 0xFF) / 255.0, b = (argb & 0xFF) / 255.0;
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The luminances of the opaque pixels of a rectangle of a sheet.
std::vector<double> opaque(const Image& img, int x0, int y0, int w, int h) {
  std::vector<double> out;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (img.alpha(x, y) >= 230) out.push_back(luminance(img.px[size_t(y) * img.w + x]));
  return out;
}

struct Bullet {
  std::string name;
  double rim, core;
};

struct Ground {
  std::string name;
  double dark, bright;
};

std::vector<Bullet> bullets(const fs::path& root) {
  const cuts::Sheet* sheet = nullptr;
  for (const cuts::Sheet& s : cuts::sharedSheets())
    if (s.path == "data\\tama_02.bmp") sheet = &s;
  Image img;
  if (!sheet || !readBmp32(hostPath(root, sheet->path), img)) return {};
  std::vector<Bullet> out;
  for (const cuts::Run& r : sheet->runs)
    for (int k = 0; k < r.count; ++k) {
      const std::vector<double> px = opaque(img, r.x + k * r.dx, r.y + k * r.dy, r.w, r.h);
      if (px.size() < 8) continue;
      out.push_back({"bullet " + std::to_string(r.row) + "," + std::to_string(r.col + k), percentile(px, 0.15),
                     percentile(px, 0.85)});
    }
  return out;
}

// The ground of a stage: every tile its map lays on any of its three layers
// that covers at least three quarters of its cell (clouds, shadows and
// other see-through overlays are left out).
std::vector<Ground> grounds(const fs::path& root, const cuts::StageSheets& st) {
  Image img;
  if (!readBmp32(hostPath(root, st.tiles.path), img)) return {};
  std::string mapPath(st.tiles.path);
  mapPath.replace(mapPath.find("hai_"), 4, "map_");
  mapPath.replace(mapPath.size() - 4, 4, ".fmf");
  const std::vector<std::uint8_t> map = readAll(hostPath(root, mapPath));
  if (map.size() < size_t(kMapHeader + 3 * kLayerBytes)) return {};
  std::set<int> used;
  for (int i = 0; i < 3 * kLayerBytes; ++i)
    if (map[kMapHeader + i] != 0xFF) used.insert(map[kMapHeader + i]);
  std::vector<Ground> out;
  for (int t : used) {
    const std::vector<double> px = opaque(img, kTile * (t % 16), kTile * (t / 16), kTile, kTile);
    if (px.size() < kTile * kTile * 3 / 4) continue;
    out.push_back({"tile " + std::to_string(t), percentile(px, 0.10), percentile(px, 0.90)});
  }
  return out;
}

TEST(BulletContrast, EveryEnemyBulletStandsApartFromEveryStagesGround) {
  const fs::path root = VELKARO_GAME_DIR;
  const std::vector<Bullet> all = bullets(root);
  ASSERT_EQ(all.size(), 16u * 8u) << "every frame of every bullet kind";
  for (const cuts::StageSheets& st : cuts::stageSheets()) {
    if (st.stageId > 6) continue;
    const std::vector<Ground> ground = grounds(root, st);
    ASSERT_FALSE(ground.empty()) << "stage " << st.stageId;
    double worst = 1.0;
    std::string worstPair;
    for (const Ground& g : ground)
      for (const Bullet& b : all) {
        const double contrast = std::max(g.dark - b.rim, b.core - g.bright);
        if (contrast < worst) {
          worst = contrast;
          worstPair = b.name + " on " + g.name;
        }
      }
    EXPECT_GE(worst, kFloor) << "stage " << st.stageId << ": " << worstPair;
    std::printf("stage %d: %zu ground tiles, lowest bullet contrast %.3f (%s)\n", st.stageId, ground.size(), worst,
                worstPair.c_str());
  }
}

}  // namespace
