// Start-up and shutdown of the host layer, the window and the picture.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/frame_harness.h"
#include "platform/game_folders.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/frame_end.h"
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

bool createHeadlessPicture(host::Host& h) {
  h.headlessSurface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!h.headlessSurface) return false;
  h.renderer = SDL_CreateSoftwareRenderer(h.headlessSurface);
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

bool createWindowAndPicture(host::Host& h) {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (h.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Opened on the first display at the size that fits it; sizeWindow places
  // it again once the window manager has framed it.
  const SDL_Rect area = usableArea(nullptr, 0);
  const WindowSize size = fittedWindowSize(h.windowFactor, area.w, area.h);
  h.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (!h.window) return false;
  h.renderer = SDL_CreateRenderer(h.window, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!h.renderer) h.renderer = SDL_CreateRenderer(h.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!h.renderer) return false;
  h.picture = SDL_CreateTexture(h.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
  if (!h.picture) return false;
  SDL_SetTextureScaleMode(h.picture, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(h.picture, SDL_BLENDMODE_NONE);
  return true;
}

// Where the picture goes in the window: the largest 4:3 rectangle it holds,
// centred, with black bars beside or above and below it. A window the player
// has sized to another shape, or a full screen, never stretches the picture.
SDL_Rect presentationRect(const host::Host& h) {
  int w = 0, hgt = 0;
  SDL_GetRendererOutputSize(h.renderer, &w, &hgt);
  const PictureBox fit = letterbox(w, hgt);
  return SDL_Rect{fit.x, fit.y, fit.w, fit.h};
}

// Draws the picture into the window, with its bars, and shows it.
void showPictureInWindow(const host::Host& h) {
  if (!h.window || !h.renderer) return;
  SDL_SetRenderTarget(h.renderer, nullptr);
  SDL_SetRenderDrawColor(h.renderer, 0, 0, 0, 255);
  SDL_RenderClear(h.renderer);
  const SDL_Rect screen = presentationRect(h);
  SDL_RenderCopy(h.renderer, h.picture, nullptr, &screen);
  SDL_RenderPresent(h.renderer);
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
  SDL_SetRenderTarget(h.renderer, h.picture);
  SDL_SetRenderDrawBlendMode(h.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(h.renderer, 0, 0, 0, 255);
  SDL_RenderClear(h.renderer);
  h.drawTarget = h.picture;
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
      std::fprintf(stderr, "velkaro: no window can be opened, is there a display? (%s); --headless runs the game "
                   "without a window\n", SDL_GetError());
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
  bool ok = host::verifying() || (opts.headless ? createHeadlessPicture(h) : createWindowAndPicture(h));
  if (!ok) {
    std::fprintf(stderr, "cannot create the %s: %s\n", opts.headless ? "off-screen picture" : "window",
                 SDL_GetError());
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
  if (h.picture) SDL_DestroyTexture(h.picture);
  if (h.renderer) SDL_DestroyRenderer(h.renderer);
  if (h.headlessSurface) SDL_FreeSurface(h.headlessSurface);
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
  SDL_SetRenderTarget(h.renderer, h.picture);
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
  SDL_SetRenderTarget(h.renderer, h.drawTarget);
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
