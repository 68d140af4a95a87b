/*
 * Turns a cairo ARGB32 image surface into BMP bytes in memory, then writes the file in one go.
 * writeBmp emits a 14-byte file header, then either a 40-byte info header (24-bit) or a 108-byte
 * V4 header with channel masks (32-bit), then the pixel rows from the bottom up, each padded to a
 * multiple of 4 bytes. In 32-bit mode the premultiplied colour is converted back to straight
 * alpha; in 24-bit mode the premultiplied values are stored as they are. Canvas owns one surface
 * and its context, creating them in the constructor and destroying them in the destructor.
 */
#include "tools/datagen/common/bmp.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace gen {

namespace {

// BMP fields are little-endian, so the low byte is written first.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked after the write, so a failure to open or to write ends in one
  // exception.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeBmp(const std::filesystem::path& path, cairo_surface_t* s, bool alpha) {
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const uint8_t* px = cairo_image_surface_get_data(s);
  const int bpp = alpha ? 4 : 3;
  // Rows are rounded up to 4 bytes: a width of 5 at 3 bytes per pixel is 15 bytes, stored as 16.
  const int rowBytes = (w * bpp + 3) & ~3;
  const uint32_t headerSize = alpha ? 108 : 40;
  const uint32_t offset = 14 + headerSize;
  std::vector<uint8_t> b;
  b.reserve(offset + rowBytes * h);
  b.push_back('B');
  b.push_back('M');
  put32(b, offset + rowBytes * h);
  put32(b, 0);
  put32(b, offset);
  put32(b, headerSize);
  put32(b, w);
  put32(b, h);  // bottom-up
  put16(b, 1);
  put16(b, bpp * 8);
  put32(b, alpha ? 3 : 0);  // BI_BITFIELDS : BI_RGB
  put32(b, rowBytes * h);
  // 2835 pixels per metre is about 72 DPI.
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  if (alpha) {
    // These masks pick R, G, B and A out of each little-endian pixel, matching the B, G, R, A byte
    // order written below.
    put32(b, 0x00FF0000);
    put32(b, 0x0000FF00);
    put32(b, 0x000000FF);
    put32(b, 0xFF000000);
    put32(b, 0x73524742);  // 'sRGB'
    // The 12 zero dwords fill the colour-space endpoints (36 bytes) and the gamma fields (12
    // bytes), bringing the header to 108 bytes.
    for (int i = 0; i < 12; ++i) put32(b, 0);
  }
  for (int y = h - 1; y >= 0; --y) {
    // Rows are addressed by stride, which can be larger than w × 4. Reading whole uint32 values
    // keeps the shifts correct whatever the host byte order.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(px + y * stride);
    size_t start = b.size();
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];  // premultiplied ARGB
      uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
      // Unpremultiplies with rounding: r = 64 at a = 128 gives (16320 + 64) / 128 = 128. At a = 0
      // the channels stay 0, and at 255 no change is needed.
      if (alpha && a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        bl = (bl * 255 + a / 2) / a;
      }
      b.push_back(static_cast<uint8_t>(bl));
      b.push_back(static_cast<uint8_t>(g));
      b.push_back(static_cast<uint8_t>(r));
      if (alpha) b.push_back(static_cast<uint8_t>(a));
    }
    while (b.size() - start < static_cast<size_t>(rowBytes)) b.push_back(0);
  }
  writeBytes(path, b);
}

}  // namespace

void writeBmp32(const std::filesystem::path& path, cairo_surface_t* surface) { writeBmp(path, surface, true); }
void writeBmp24(const std::filesystem::path& path, cairo_surface_t* surface) { writeBmp(path, surface, false); }

Canvas::Canvas(int width, int height) : w(width), h(height) {
  // A new cairo image surface starts with every pixel zero, which is fully transparent.
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr = cairo_create(surface);
}

Canvas::~Canvas() {
  // The context is destroyed before the surface it draws on.
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace gen
