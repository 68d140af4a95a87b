// Names of the tile indices of the stage tile sheets, as the map sources'
// legend writes them: a group name, optionally "+N" for the N-th tile of the
// group ("ground+2"). The groups are the sheet layout of assets/tables/cuts.h,
// so the maps follow the art if the layout moves.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "assets/tables/cuts.h"

namespace gen::maps {

struct TileGroup {
  std::string_view name;
  int first;
  int count;
};

inline constexpr TileGroup kTileGroups[] = {
    {"ground", cuts::tile::kGround, 4},
    {"crater", cuts::tile::kCrater, 1},
    {"rocks", cuts::tile::kRocks, 1},
    {"tuft", cuts::tile::kTuft, 1},
    {"marking", cuts::tile::kMarking, 1},
    {"ground_b", cuts::tile::kGroundB, 4},
    {"ground_b_detail", cuts::tile::kGroundBDetail, 4},
    {"wall_top_left", cuts::tile::kWallTopLeft, 1},
    {"wall_top", cuts::tile::kWallTop, 1},
    {"wall_top_right", cuts::tile::kWallTopRight, 1},
    {"wall_left", cuts::tile::kWallLeft, 1},
    {"wall_fill", cuts::tile::kWallFill, 1},
    {"wall_right", cuts::tile::kWallRight, 1},
    {"wall_bottom_left", cuts::tile::kWallBottomLeft, 1},
    {"wall_bottom", cuts::tile::kWallBottom, 1},
    {"wall_bottom_right", cuts::tile::kWallBottomRight, 1},
    {"wall_block", cuts::tile::kWallBlock, 1},
    {"wall_feature", cuts::tile::kWallFeature + 15, 5},  // fill variants of the middle row
    // Transparent overlays.
    {"cloud", cuts::tile::kOverlay + 0, 1},
    {"clouds", cuts::tile::kOverlay + 1, 1},
    {"tree", cuts::tile::kOverlay + 2, 1},
    {"tufts", cuts::tile::kOverlay + 3, 1},
    {"debris", cuts::tile::kOverlay + 4, 1},
    {"beacon", cuts::tile::kOverlay + 5, 1},
    {"pipe_ns", cuts::tile::kOverlay + 6, 1},
    {"pipe_ew", cuts::tile::kOverlay + 7, 1},
    {"water_animated", cuts::tile::kWaterAnimated, 4},
    {"water", cuts::tile::kWater, 4},
    {"far", cuts::tile::kFar, 8},
    {"road_ns", cuts::tile::kRoad + 0, 1},
    {"road_ew", cuts::tile::kRoad + 1, 1},
    {"road_cross", cuts::tile::kRoad + 2, 1},
    {"road_end", cuts::tile::kRoad + 3, 1},
    {"landing_pad", cuts::tile::kPad + 0, 1},
    {"rails", cuts::tile::kPad + 1, 1},
    {"bridge", cuts::tile::kPad + 2, 1},
    {"runway_lights", cuts::tile::kPad + 3, 1},
    {"metal", cuts::tile::kMetal, 8},
    {"ground_shadow", cuts::tile::kGroundShadow, 8},
    {"roof", cuts::tile::kRoof, 8},
    {"ruin", cuts::tile::kRuin, 8},
    {"far_b", cuts::tile::kFarB, 8},
    {"glow", cuts::tile::kGlow, 8},
};

// The tile index of "NAME" or "NAME+N", or nothing.
constexpr std::optional<int> tileNamed(std::string_view text) {
  int offset = 0;
  const size_t plus = text.find('+');
  if (plus != std::string_view::npos) {
    const std::string_view digits = text.substr(plus + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    text = text.substr(0, plus);
  }
  for (const TileGroup& g : kTileGroups)
    if (g.name == text && offset >= 0 && offset < g.count) return g.first + offset;
  return std::nullopt;
}

}  // namespace gen::maps
