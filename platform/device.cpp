// Start-up and shutdown of the host layer, the window and the picture.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/frame_end.h"
#include "platform/frame_harness.h"
#include "platform/game_folders.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/sjis.h"

namespace plat {

namespace host {

Host& state() {
  static Host h;
  return h;
}

}  // namespace host

namespace {

using host::state;

constexpr int kWindowW = 1280;
constexpr int kWindowH = 960;
constexpr const char* kWindowIconFile = "data\\icon.bmp";

// The folder holding the executable, or "." if it cannot be found.
std::string executableFolder() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) {
    std::string path(buf, static_cast<size_t>(n));
    auto slash = path.rfind('/');
    if (slash != std::string::npos) return slash == 0 ? "/" : path.substr(0, slash);
  }
  if (char* base = SDL_GetBasePath()) {
    std::string path = base;
    SDL_free(base);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
  }
  return ".";
}

// The installed game's folder for the player's saves (see game_folders.h).
std::string playerFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  return playerDataFolder(std::getenv("XDG_DATA_HOME"), home);
}

// The window's class (X11) and application id (Wayland) name the desktop
// entry, so that docks and task bars show the game's entry and icon. SDL
// reads both from the environment; a value the user set wins.
void nameTheWindowClass() {
  ::setenv("SDL_VIDEO_X11_WMCLASS", VELKARO_APP_ID, 0);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", VELKARO_APP_ID, 0);
}

// SDL falls back to a video driver that shows nothing when there is no
// display; the game would then run unseen. Those drivers count only when
// asked for by name (SDL_VIDEODRIVER).
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

// The window's icon, from the game data; without it the window keeps the
// desktop's default icon.
void setWindowIcon(SDL_Window* window) {
  std::vector<uint8_t> bytes;
  if (!readFile(kWindowIconFile, bytes)) return;
  SDL_Surface* icon = host::decodeBmp(bytes);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool createPicture(host::Host& h) {
  h.pictureSurface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!h.pictureSurface) return false;
  h.renderer = SDL_CreateSoftwareRenderer(h.pictureSurface);
  return h.renderer != nullptr;
}

// The area a window may take on a display: the display less the desktop's
// panels, and less the frame the window manager puts round the window (known
// once the window exists). Empty when the system cannot tell.
SDL_Rect usableArea(SDL_Window* window, int display) {
  SDL_Rect area{0, 0, 0, 0};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return SDL_Rect{0, 0, 0, 0};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    area.x += left;
    area.y += top;
    area.w -= left + right;
    area.h -= top + bottom;
  }
  return area;
}

// Whether the renderer's "accelerated" OpenGL is in fact drawn by the
// processor (Mesa's llvmpipe, softpipe or swrast: a machine without a
// graphics card). Scaling the picture through it costs several times more
// than scaling it straight into the window's surface.
bool drawnByProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

// Whether the machine has a graphics card the system can drive (a DRM device
// node, or the node of the one driver that keeps its own). Without one,
// OpenGL is drawn by the processor, and even trying it loads a compiler's
// worth of libraries into memory.
bool hasGraphicsCard() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}

bool createWindowAndPicture(host::Host& h) {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (h.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Opened on the first display at the size that fits it; sizeWindow places
  // it again once the window manager has framed it.
  const SDL_Rect area = usableArea(nullptr, 0);
  const WindowSize size = fittedWindowSize(h.windowFactor, area.w, area.h);
  h.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (!h.window) return false;
  if (hasGraphicsCard())
    h.windowRenderer = SDL_CreateRenderer(h.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (h.windowRenderer && drawnByProcessor(h.windowRenderer)) {
    SDL_DestroyRenderer(h.windowRenderer);
    h.windowRenderer = nullptr;
  }
  if (h.windowRenderer) {
    h.windowPicture = SDL_CreateTexture(h.windowRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        kScreenW, kScreenH);
    if (!h.windowPicture) return false;
    SDL_SetTextureScaleMode(h.windowPicture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(h.windowPicture, SDL_BLENDMODE_NONE);
  } else {
    // The window's surface goes to the display as it is, not through an
    // OpenGL texture that the processor would draw once more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(h.window)) return false;
  }
  return createPicture(h);
}

// Where the picture goes in the window: the largest 4:3 rectangle it holds,
// centred, with black bars beside or above and below it. A window the player
// has sized to another shape, or a full screen, never stretches the picture.
SDL_Rect presentationRect(const host::Host& h) {
  int w = 0, hgt = 0;
  if (h.windowRenderer)
    SDL_GetRendererOutputSize(h.windowRenderer, &w, &hgt);
  else
    SDL_GetWindowSizeInPixels(h.window, &w, &hgt);
  const PictureBox fit = letterbox(w, hgt);
  return SDL_Rect{fit.x, fit.y, fit.w, fit.h};
}

// One picture row into a window row twice as wide, each pixel twice, opaque.
void doubleRow(const uint32_t* in, uint32_t* out) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= kScreenW; x += 4) {
    const __m128i p = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), opaque);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x), _mm_unpacklo_epi32(p, p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 4), _mm_unpackhi_epi32(p, p));
  }
#endif
  for (; x < kScreenW; ++x) out[2 * x] = out[2 * x + 1] = in[x] | 0xFF000000u;
}

// Scales the picture (nearest pixel) into box of the window's surface, with
// black bars round it. 32-bit surfaces whose colour channels lie where the
// picture's do take the pixels as they are; others go through SDL's blit.
void scaleIntoWindowSurface(const host::Host& h, const SDL_Rect& box) {
  SDL_Surface* out = SDL_GetWindowSurface(h.window);
  if (!out) return;
  if (box.x > 0 || box.y > 0 || box.w < out->w || box.h < out->h)
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));  // the bars
  const SDL_PixelFormat& f = *out->format;
  const bool direct = f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u &&
                      f.Bmask == 0x000000FFu && box.x >= 0 && box.y >= 0 && box.x + box.w <= out->w &&
                      box.y + box.h <= out->h;
  if (!direct) {
    SDL_Rect to = box;
    SDL_BlitScaled(h.pictureSurface, nullptr, out, &to);
  } else if (SDL_LockSurface(out) == 0) {
    const auto* src = static_cast<const uint8_t*>(h.pictureSurface->pixels);
    auto* dst = static_cast<uint8_t*>(out->pixels);
    static std::vector<int> column;  // the picture's column of each column of the box
    if (column.size() != static_cast<size_t>(box.w)) {
      column.resize(static_cast<size_t>(box.w));
      for (int x = 0; x < box.w; ++x) column[x] = x * kScreenW / box.w;
    }
    const uint32_t* lastRow = nullptr;
    const uint32_t* lastOut = nullptr;
    const bool doubled = box.w == 2 * kScreenW;  // the usual window: each pixel twice over
    for (int y = 0; y < box.h; ++y) {
      const auto* in = reinterpret_cast<const uint32_t*>(src + (y * kScreenH / box.h) * h.pictureSurface->pitch);
      auto* row = reinterpret_cast<uint32_t*>(dst + (box.y + y) * out->pitch) + box.x;
      if (in == lastRow) {
        std::memcpy(row, lastOut, static_cast<size_t>(box.w) * 4);  // the row above again
      } else if (doubled) {
        doubleRow(in, row);
      } else {
        for (int x = 0; x < box.w; ++x) row[x] = in[column[x]] | 0xFF000000u;
      }
      lastRow = in;
      lastOut = row;
    }
    SDL_UnlockSurface(out);
  }
  SDL_UpdateWindowSurface(h.window);
}

// Shows the picture in the window, scaled into the largest 4:3 box, with
// its bars.
void showPictureInWindow(const host::Host& h) {
  if (!h.window || !h.pictureSurface) return;
  SDL_RenderFlush(h.renderer);  // every draw of the frame lands on the picture first
  const SDL_Rect screen = presentationRect(h);
  if (!h.windowRenderer) {
    scaleIntoWindowSurface(h, screen);
    return;
  }
  SDL_UpdateTexture(h.windowPicture, nullptr, h.pictureSurface->pixels, h.pictureSurface->pitch);
  SDL_SetRenderDrawColor(h.windowRenderer, 0, 0, 0, 255);
  SDL_RenderClear(h.windowRenderer);
  SDL_RenderCopy(h.windowRenderer, h.windowPicture, nullptr, &screen);
  SDL_RenderPresent(h.windowRenderer);
}

// Sizes the window by the factor, as large as fits on the display it is on,
// and centres it in that display's usable area.
void sizeWindow(const host::Host& h) {
  if (!h.window || h.fullscreen) return;
  const SDL_Rect area = usableArea(h.window, SDL_GetWindowDisplayIndex(h.window));
  const WindowSize size = fittedWindowSize(h.windowFactor, area.w, area.h);
  SDL_SetWindowSize(h.window, size.w, size.h);
  if (area.w > 0 && area.h > 0) {
    SDL_SetWindowPosition(h.window, area.x + (area.w - size.w) / 2, area.y + (area.h - size.h) / 2);
  } else {
    SDL_SetWindowPosition(h.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void applyWindowMode(const host::Host& h) {
  if (!h.window) return;
  SDL_SetWindowFullscreen(h.window, h.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  sizeWindow(h);
}

// Whether the frame now being drawn is thrown away unseen: headless with
// --draw-shots-only, and no --shot saves it.
void notePictureUnseen(host::Host& h) {
  const auto& o = h.options;
  h.pictureUnseen = o.drawShotsOnly && o.headless &&
                    std::none_of(o.shots.begin(), o.shots.end(),
                                 [&](const auto& shot) { return shot.first == h.framesPresented; });
}

void clearPicture() {
  auto& h = state();
  SDL_SetRenderTarget(h.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(h.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(h.renderer, 0, 0, 0, 255);
  SDL_RenderClear(h.renderer);
  h.drawTarget = nullptr;
  h.targetIsPicture = true;
}

}  // namespace

int start(const Options& opts) {
  if (state().started) shutdown();
  auto& h = state();
  h = host::Host{};
  h.options = opts;
  h.fullscreen = opts.fullscreen;
  // The clock starts again from 0: so do the pace and frame-rate window.
  lastFrameMs = 0;
  fpsWindowStartMs = 0;
  fpsFrameCounter = 0;
  fpsShown = 0;
  const GameFolders folders = chooseGameFolders(opts.root, executableFolder(), playerFolder());
  h.root = folders.data;
  h.playerRoot = folders.player;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixel art
  nameTheWindowClass();
  if (SDL_Init(opts.headless ? 0 : SDL_INIT_VIDEO) != 0) {
    if (opts.headless)
      std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
    else
      std::fprintf(stderr,
                   "velkaro: no window can be opened, is there a display? (%s); --headless runs the game "
                   "without a window\n",
                   SDL_GetError());
    return -1;
  }
  if (!opts.headless && !hasDisplay()) {
    std::fprintf(stderr,
                 "velkaro: there is no display to open the window on (no X11 or Wayland display could be "
                 "reached; see DISPLAY and WAYLAND_DISPLAY); --headless runs the game without a window\n");
    SDL_Quit();
    return -1;
  }
  // Without controller support the keyboard still works.
  if (!opts.headless) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  h.started = true;
  h.startTicks = SDL_GetTicks64();
  // A verifying run has no picture at all.
  bool ok = host::verifying() || (opts.headless ? createPicture(h) : createWindowAndPicture(h));
  if (!ok) {
    std::fprintf(stderr, "cannot create the %s: %s\n", opts.headless ? "off-screen picture" : "window", SDL_GetError());
    shutdown();
    return -1;
  }
  if (h.window) setWindowIcon(h.window);
  if (h.renderer) clearPicture();
  notePictureUnseen(h);
  std::string error;
  if (!host::inputStart(error) || !harness::open(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    shutdown();
    return -1;
  }
  host::soundStart();  // no audio device is not an error: the game runs silent
  host::prepareSaveFolder();
  return 0;
}

void shutdown() {
  auto& h = state();
  if (!h.started) return;
  host::soundShutdown();
  host::textShutdown();
  host::imagesShutdown();
  host::inputShutdown();
  host::filesShutdown();
  harness::close();
  if (h.renderer) SDL_DestroyRenderer(h.renderer);
  if (h.pictureSurface) SDL_FreeSurface(h.pictureSurface);
  if (h.windowPicture) SDL_DestroyTexture(h.windowPicture);
  if (h.windowRenderer) SDL_DestroyRenderer(h.windowRenderer);
  if (h.window) SDL_DestroyWindow(h.window);
  SDL_Quit();
  h = host::Host{};
}

void exitGame(int exitCode) {
  harness::traceExit();
  shutdown();
  std::exit(exitCode);
}

void setWindowTitle(const char* sjisTitle) {
  auto& h = state();
  if (h.window && sjisTitle) SDL_SetWindowTitle(h.window, utf8FromSjis(sjisTitle).c_str());
}

void setWindowSizeFactor(double factor) {
  auto& h = state();
  if (!(factor > 0.0) || factor > 8.0) return;
  h.windowFactor = factor;
  sizeWindow(h);
}

double windowSizeFactor() { return state().windowFactor; }

WindowSize fittedWindowSize(double factor, int usableW, int usableH) {
  const WindowSize wanted{static_cast<int>(kWindowW * factor), static_cast<int>(kWindowH * factor)};
  if (usableW <= 0 || usableH <= 0 || (wanted.w <= usableW && wanted.h <= usableH)) return wanted;
  // The largest whole multiple of 4 x 3 that fits keeps the shape exactly.
  const int unit = std::max(1, std::min(usableW / 4, usableH / 3));
  return WindowSize{4 * unit, 3 * unit};
}

PictureBox letterbox(int w, int h) {
  if (w <= 0 || h <= 0) return PictureBox{};
  const int fitW = std::min(w, h * kScreenW / kScreenH);
  const int fitH = std::min(h, w * kScreenH / kScreenW);
  return PictureBox{(w - fitW) / 2, (h - fitH) / 2, fitW, fitH};
}

void setFullscreen(bool on) {
  auto& h = state();
  if (h.fullscreen == on) return;
  h.fullscreen = on;
  applyWindowMode(h);
}

bool isFullscreen() { return state().fullscreen; }

void onFullscreenToggled(void (*listener)(bool fullscreen)) { state().fullscreenListener = listener; }

bool isHeadless() { return state().options.headless; }

bool drawsPictures() { return state().started && !host::verifying(); }

const Options& options() { return state().options; }

void clearTarget() {
  auto& h = state();
  if (!h.renderer) return;
  SDL_SetRenderDrawBlendMode(h.renderer, SDL_BLENDMODE_NONE);
  // Off-screen images clear to transparent black; the picture to opaque black.
  SDL_SetRenderDrawColor(h.renderer, 0, 0, 0, h.targetIsPicture ? 255 : 0);
  SDL_RenderClear(h.renderer);
}

void presentPicture() {
  auto& h = state();
  if (!h.started) return;
  if (!h.renderer) {
    ++h.framesPresented;  // a verifying run counts its frames all the same
    return;
  }
  SDL_SetRenderTarget(h.renderer, nullptr);
  harness::atFrameEnd(h.framesPresented);
  showPictureInWindow(h);
  ++h.framesPresented;
  notePictureUnseen(h);
  clearPicture();
}

void refreshWindow() {
  auto& h = state();
  if (!h.started || !h.window) return;
  showPictureInWindow(h);
}

int framesPresented() { return state().framesPresented; }

bool pumpMessages() {
  auto& h = state();
  if (h.window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) h.closeRequested = true;
      host::inputHandleEvent(event);
    }
  }
  host::soundPump();
  if (host::takeAltEnterPress()) {
    setFullscreen(!h.fullscreen);
    if (h.fullscreenListener) h.fullscreenListener(h.fullscreen);
  }
  // --frames N ends the run the way the close button does.
  if (h.options.frames >= 0 && h.framesPresented >= h.options.frames) h.closeRequested = true;
  return h.closeRequested;
}

}  // namespace plat
