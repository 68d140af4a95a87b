// BMP writing for the generator: 32-bit with an alpha channel (sprites) or
// 24-bit (opaque pictures, where pure black means transparent to the game).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace gen {

// Writes a cairo ARGB32 image surface as a 32-bit BMP with straight alpha
// (V4 header with an alpha mask). Creates parent folders.
void writeBmp32(const std::filesystem::path& path, cairo_surface_t* surface);
// Writes the surface as a 24-bit BMP, ignoring alpha (composited over black).
void writeBmp24(const std::filesystem::path& path, cairo_surface_t* surface);

// A cairo surface and context of a fixed size, cleared to transparent.
struct Canvas {
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  int w, h;
  cairo_surface_t* surface;
  cairo_t* cr;
  void save32(const std::filesystem::path& path) {
    cairo_surface_flush(surface);
    writeBmp32(path, surface);
  }
  void save24(const std::filesystem::path& path) {
    cairo_surface_flush(surface);
    writeBmp24(path, surface);
  }
};

}  // namespace gen
