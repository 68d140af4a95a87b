// Image loading, cutting and release.
#include <climits>
#include <cstring>
#include <vector>

#include "platform/bmp_check.h"
#include "platform/host.h"
#include "platform/image_store.h"
#include "platform/platform.h"

namespace plat {

namespace host {

Sheet::~Sheet() {
  if (opaque) SDL_DestroyTexture(opaque);
  if (keyed) SDL_DestroyTexture(keyed);
}

}  // namespace host

namespace {

using host::Image;
using host::Sheet;

constexpr int kMaxImageSide = 16384;

// Handle = slot index + 1, so that 0 is never a live image.
std::vector<Image> images;
std::vector<int> freeSlots;

int addImage(std::shared_ptr<Sheet> sheet, SDL_Rect rect) {
  Image image{std::move(sheet), rect};
  if (const auto& pixels = image.sheet->keyedPixels; pixels.data) {
    Pixels keyed{const_cast<uint32_t*>(pixels.data), image.sheet->w, image.sheet->h, pixels.stride};
    image.visible = visibleBox(keyed, rect.x, rect.y, rect.w, rect.h);
  }
  if (!freeSlots.empty()) {
    int slot = freeSlots.back();
    freeSlots.pop_back();
    images[slot] = std::move(image);
    return slot + 1;
  }
  images.push_back(std::move(image));
  return static_cast<int>(images.size());
}

// A texture holding the pixels of argb, and those pixels for the direct
// drawing (see Sheet::Pixels).
SDL_Texture* textureFrom(SDL_Surface* argb, Sheet::Pixels& pixels) {
  auto& h = host::state();
  SDL_Texture* t = SDL_CreateTexture(h.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w,
                                     argb->h);
  if (!t) return nullptr;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  if (SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  const size_t rowBytes = static_cast<size_t>(argb->w) * 4;
  auto row = [](const void* base, int pitch, int y) { return static_cast<const Uint8*>(base) + y * pitch; };
  void* own = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &own, &pitch) == 0) {
    SDL_UnlockTexture(t);
    // Kept only when the texture really holds the pixels where it said.
    bool same = pitch % 4 == 0 && static_cast<size_t>(pitch) >= rowBytes;
    for (int y = 0; same && y < argb->h; ++y)
      same = std::memcmp(row(own, pitch, y), row(argb->pixels, argb->pitch, y), rowBytes) == 0;
    if (same) {
      pixels.data = static_cast<const uint32_t*>(own);
      pixels.stride = pitch / 4;
      return t;
    }
  }
  pixels.copy.resize(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&pixels.copy[static_cast<size_t>(y) * argb->w], row(argb->pixels, argb->pitch, y), rowBytes);
  pixels.data = pixels.copy.data();
  pixels.stride = argb->w;
  return t;
}

// Rewrites the alpha of every ARGB8888 pixel: keyBlack makes pure black
// transparent and everything else opaque; otherwise all becomes opaque.
void setAlpha(SDL_Surface* argb, bool keyBlack) {
  for (int y = 0; y < argb->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      Uint32 rgb = row[x] & 0x00FFFFFFu;
      row[x] = rgb | ((keyBlack && rgb == 0) ? 0u : 0xFF000000u);
    }
  }
}

// Builds the keyed variant of a loaded bitmap: 32-bit bitmaps with an alpha
// channel keep it for transparent draws; others key out pure black. The
// opaque variant is made at its first draw (see host::opaqueVariant).
std::shared_ptr<Sheet> sheetFromSurface(SDL_Surface* loaded) {
  bool hasAlpha = loaded->format->Amask != 0;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  auto sheet = std::make_shared<Sheet>();
  sheet->w = argb->w;
  sheet->h = argb->h;
  if (!hasAlpha) setAlpha(argb, true);
  sheet->keyed = textureFrom(argb, sheet->keyedPixels);
  SDL_FreeSurface(argb);
  if (!sheet->keyed) return nullptr;
  return sheet;
}

// A verifying run draws nothing: a sheet is only its size, read from the
// header (cuts are still checked against it), and its pixels are not decoded.
std::shared_ptr<Sheet> measureSheet(const char* sjisPath, SDL_Rect& whole) {
  std::vector<uint8_t> head;
  size_t size = 0;
  int w = 0, h = 0;
  if (!host::readFileHead(sjisPath, kBmpHeaderBytes, head, size) || !plausibleBmp(head.data(), size, &w, &h))
    return nullptr;
  auto sheet = std::make_shared<Sheet>();
  sheet->w = w;
  sheet->h = h;
  whole = SDL_Rect{0, 0, w, h};
  return sheet;
}

std::shared_ptr<Sheet> loadSheet(const char* sjisPath, SDL_Rect& whole) {
  if (sjisPath && host::verifying()) return measureSheet(sjisPath, whole);
  if (!host::state().renderer || !sjisPath) return nullptr;
  std::vector<uint8_t> bytes;
  if (!readFile(sjisPath, bytes)) return nullptr;
  SDL_Surface* loaded = host::decodeBmp(bytes);
  if (!loaded) return nullptr;
  std::shared_ptr<Sheet> sheet;
  if (loaded->w > 0 && loaded->h > 0 && loaded->w <= kMaxImageSide && loaded->h <= kMaxImageSide)
    sheet = sheetFromSurface(loaded);
  whole = SDL_Rect{0, 0, loaded->w, loaded->h};
  SDL_FreeSurface(loaded);
  return sheet;
}

int makeRenderable(int w, int h) {
  auto& host = host::state();
  if (!host.renderer || w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return -1;
  SDL_Texture* t = SDL_CreateTexture(host.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return -1;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  // Start transparent black.
  SDL_Texture* previous = SDL_GetRenderTarget(host.renderer);
  SDL_SetRenderTarget(host.renderer, t);
  SDL_SetRenderDrawBlendMode(host.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(host.renderer, 0, 0, 0, 0);
  SDL_RenderClear(host.renderer);
  SDL_SetRenderTarget(host.renderer, previous);
  auto sheet = std::make_shared<Sheet>();
  sheet->keyed = t;
  sheet->target = true;
  return addImage(std::move(sheet), SDL_Rect{0, 0, w, h});
}

}  // namespace

namespace host {

SDL_Surface* decodeBmp(std::span<const uint8_t> bytes) {
  if (bytes.size() > size_t{INT_MAX} || !plausibleBmp(bytes.data(), bytes.size())) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
}

const Image* findImage(int handle) {
  if (handle < 1 || handle > static_cast<int>(images.size())) return nullptr;
  const Image& image = images[handle - 1];
  return image.sheet ? &image : nullptr;
}

SDL_Texture* opaqueVariant(Sheet& sheet) {
  if (sheet.opaque || !sheet.keyedPixels.data) return sheet.opaque;
  // Both variants keep every colour; the opaque one makes every alpha full.
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, sheet.w, sheet.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!argb) return nullptr;
  for (int y = 0; y < sheet.h; ++y) {
    const uint32_t* in = sheet.keyedPixels.data + static_cast<size_t>(y) * sheet.keyedPixels.stride;
    auto* out = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < sheet.w; ++x) out[x] = in[x] | 0xFF000000u;
  }
  sheet.opaque = textureFrom(argb, sheet.opaquePixels);
  SDL_FreeSurface(argb);
  return sheet.opaque;
}

SDL_Texture* targetTexture(int handle) {
  const Image* image = findImage(handle);
  return image && image->sheet->target ? image->sheet->keyed : nullptr;
}

void imagesShutdown() { releaseAllImages(); }

}  // namespace host

int loadImage(const char* sjisPath) {
  SDL_Rect whole;
  auto sheet = loadSheet(sjisPath, whole);
  return sheet ? addImage(std::move(sheet), whole) : -1;
}

int loadDivImage(const char* sjisPath, int count, int across, int down, int w, int h, int* out) {
  if (!out || count <= 0 || across <= 0 || down <= 0 || w <= 0 || h <= 0) return -1;
  SDL_Rect whole;
  auto sheet = loadSheet(sjisPath, whole);
  if (!sheet) return -1;
  // Every cell must lie on the sheet, as the cut tables promise.
  int rows = (count + across - 1) / across;
  if (rows > down || static_cast<long long>(across) * w > whole.w || static_cast<long long>(rows) * h > whole.h)
    return -1;
  for (int n = 0; n < count; ++n) out[n] = addImage(sheet, SDL_Rect{(n % across) * w, (n / across) * h, w, h});
  return 0;
}

int cutImage(int sheet, int x, int y, int w, int h) {
  const Image* source = host::findImage(sheet);
  if (!source || x < 0 || y < 0 || w <= 0 || h <= 0) return -1;
  const SDL_Rect& r = source->rect;
  if (static_cast<long long>(x) + w > r.w || static_cast<long long>(y) + h > r.h) return -1;
  return addImage(source->sheet, SDL_Rect{r.x + x, r.y + y, w, h});
}

int makeBlankImage(int w, int h) { return makeRenderable(w, h); }

int makeTargetImage(int w, int h) { return makeRenderable(w, h); }

void releaseImage(int image) {
  if (!host::findImage(image)) return;
  auto& h = host::state();
  Image& slot = images[image - 1];
  if (slot.sheet->target && h.drawTarget == slot.sheet->keyed && slot.sheet.use_count() == 1)
    setDrawTarget(kBackBuffer);  // never leave a destroyed texture as the target
  slot = Image{};
  freeSlots.push_back(image - 1);
}

void releaseAllImages() {
  auto& h = host::state();
  if (h.renderer && !h.targetIsPicture) setDrawTarget(kBackBuffer);
  images.clear();
  freeSlots.clear();
}

int imageSize(int image, int* w, int* h) {
  const Image* found = host::findImage(image);
  if (!found) return -1;
  if (w) *w = found->rect.w;
  if (h) *h = found->rect.h;
  return 0;
}

}  // namespace plat
