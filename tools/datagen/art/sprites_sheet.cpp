/*
 * Turns a sheet's cut table into a painted bitmap. paintSheet walks every cell of every run,
 * clears it, and hands it to the painter with the origin at the cell's corner. hostPath then
 * places the finished canvas under the game folder.
 */
#include "tools/datagen/art/sprites_sheet.h"

#include <stdexcept>
#include <string>

#include "tools/datagen/common/bmp.h"

namespace gen::sprites {

// Backslashes become slashes because on POSIX hosts a backslash is an ordinary filename character.
std::filesystem::path hostPath(const std::filesystem::path& root, std::string_view gamePath) {
  std::string p(gamePath);
  for (char& c : p)
    if (c == '\\') c = '/';
  return root / p;
}

const cuts::Sheet& sharedSheet(std::string_view gamePath) {
  for (const cuts::Sheet& s : cuts::sharedSheets())
    if (s.path == gamePath) return s;
  throw std::runtime_error("no cut table for " + std::string(gamePath));
}

void paintSheet(const Context& ctx, const cuts::Sheet& sheet, const Painter& paint) {
  Canvas canvas(sheet.width, sheet.height);
  cairo_t* cr = canvas.cr;
  for (const cuts::Run& run : sheet.runs) {
    for (int k = 0; k < run.count; ++k) {
      if (run.w <= 1 && run.h <= 1) continue;  // a stand-in for an image never seen
      // Cells step along the run, e.g. x = 10, dx = 32, k = 2 gives x = 74.
      const double x = run.x + k * run.dx, y = run.y + k * run.dy;
      // Save and restore keep each cell's clip and translation from leaking into the next cell.
      cairo_save(cr);
      cairo_rectangle(cr, x, y, run.w, run.h);
      cairo_clip(cr);
      // A later cut over the same rectangle replaces the earlier picture.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_translate(cr, x, y);
      // Column advances with k, so a run at column 3 paints columns 3, 4, 5…
      paint(cr, Cell{double(run.w), double(run.h), run.table, run.row, run.col + k, k, run.count});
      cairo_restore(cr);
    }
  }
  canvas.save32(hostPath(ctx.root, sheet.path));
  // The same canvas is written again, unchanged.
  if (!sheet.altPath.empty()) canvas.save32(hostPath(ctx.root, sheet.altPath));
}

}  // namespace gen::sprites
