// Review sheets: for every sheet of the art, a PNG of the sheet as written
// with each cut cell outlined and labelled "row,col" (the image-table row and
// column of the sprite tables, the slot and index of the interface tables),
// so that a developer can see at a glance which picture lands where.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/tables/cuts.h"
#include "assets/tables/ui_cuts.h"
#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/gen.h"

namespace fs = std::filesystem;

namespace gen {
namespace {

// One cut cell in sheet pixels and its label.
struct Box {
  int x, y, w, h;
  std::string label;
};

std::string label(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

std::vector<Box> boxesOf(const cuts::Sheet& sheet) {
  std::vector<Box> boxes;
  for (const cuts::Run& r : sheet.runs)
    for (int k = 0; k < r.count; ++k)
      boxes.push_back({r.x + k * r.dx, r.y + k * r.dy, r.w, r.h, label(r.row, r.col + k)});
  return boxes;
}

std::vector<Box> boxesOf(const uicuts::Sheet& sheet) {
  std::vector<Box> boxes;
  for (const uicuts::Run& r : sheet.runs)
    for (int k = 0; k < r.count; ++k)
      boxes.push_back({r.x + k * r.dx, r.y + k * r.dy, r.w, r.h, label(r.slot, r.index + k)});
  return boxes;
}

uint32_t le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

// Reads a BMP as the generator writes them (24-bit, or 32-bit with straight
// alpha; bottom-up or top-down) into a new surface; nullptr for anything else.
cairo_surface_t* readBmp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
  const uint32_t offset = le(b, 10, 4);
  const int w = static_cast<int32_t>(le(b, 18, 4));
  const int rawH = static_cast<int32_t>(le(b, 22, 4));
  const int bpp = static_cast<int>(le(b, 28, 2));
  const int h = rawH < 0 ? -rawH : rawH;
  if ((bpp != 24 && bpp != 32) || w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
  const size_t bytesPerPixel = bpp / 8;
  const size_t rowBytes = (w * bytesPerPixel + 3) & ~size_t{3};
  if (offset > b.size() || (b.size() - offset) / rowBytes < static_cast<size_t>(h)) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  uint8_t* px = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    const size_t src = offset + rowBytes * static_cast<size_t>(rawH < 0 ? y : h - 1 - y);
    auto* row = reinterpret_cast<uint32_t*>(px + y * stride);
    for (int x = 0; x < w; ++x) {
      const size_t p = src + x * bytesPerPixel;
      const uint32_t a = bpp == 32 ? static_cast<uint8_t>(b[p + 3]) : 255;
      auto pre = [&](int i) { return (static_cast<uint8_t>(b[p + i]) * a + 127) / 255; };
      row[x] = a << 24 | pre(2) << 16 | pre(1) << 8 | pre(0);
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// "data\\tama_02.bmp" -> "data_tama_02.png"
std::string reviewName(std::string_view gamePath) {
  std::string name(gamePath.substr(0, gamePath.rfind('.')));
  for (char& c : name)
    if (c == '\\' || c == '/') c = '_';
  return name + ".png";
}

// Small sheets are drawn twice as large so that their labels stay readable.
void writeReview(const Context& ctx, std::string_view gamePath, const std::vector<Box>& boxes) {
  cairo_surface_t* picture = readBmp(sprites::hostPath(ctx.root, gamePath));
  if (!picture) {
    std::fprintf(stderr, "datagen: no sheet %.*s to review\n", static_cast<int>(gamePath.size()), gamePath.data());
    return;
  }
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  const double scale = w <= 1024 && h <= 1024 ? 2 : 1;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w * scale),
                                                    static_cast<int>(h * scale));
  cairo_t* cr = cairo_create(out);
  // A mid grey shows both dark and bright sprites on their transparent ground.
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.38);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_identity_matrix(cr);

  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8);
  cairo_set_line_width(cr, 1);
  for (const Box& box : boxes) {
    const double x = box.x * scale, y = box.y * scale;
    cairo_rectangle(cr, x + 0.5, y + 0.5, box.w * scale - 1, box.h * scale - 1);
    cairo_set_source_rgba(cr, 1, 0.2, 0.6, 0.9);
    cairo_stroke(cr);
    cairo_text_extents_t te;
    cairo_text_extents(cr, box.label.c_str(), &te);
    cairo_rectangle(cr, x + 1, y + 1, te.x_advance + 2, 9);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, x + 2, y + 8);
    cairo_set_source_rgb(cr, 1, 1, 0.6);
    cairo_show_text(cr, box.label.c_str());
  }
  cairo_destroy(cr);
  const fs::path target = ctx.review / reviewName(gamePath);
  const cairo_status_t status = cairo_surface_write_to_png(out, target.c_str());
  cairo_surface_destroy(out);
  cairo_surface_destroy(picture);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace

void writeReviewSheets(const Context& ctx) {
  fs::create_directories(ctx.review);
  std::set<std::string_view> done;  // a sheet listed twice is reviewed once
  auto review = [&](const auto& sheet) {
    if (done.insert(sheet.path).second) writeReview(ctx, sheet.path, boxesOf(sheet));
  };
  for (const cuts::Sheet& s : cuts::sharedSheets()) review(s);
  for (int variant : {0, 1}) review(cuts::explosionSheet(variant));
  for (const cuts::StageSheets& stage : cuts::stageSheets()) {
    review(stage.tiles);
    review(stage.enemies);
    review(stage.boss);
  }
  for (const uicuts::Sheet& s : uicuts::allSheets()) review(s);
}

}  // namespace gen
