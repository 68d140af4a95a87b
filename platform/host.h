// State shared by the platform layer's own files (never included outside
// platform/). One instance lives from start() to shutdown().
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/options.h"

namespace plat::host {

struct Host {
  bool started = false;
  Options options;
  std::string root;        // game folder read, no trailing slash
  std::string playerRoot;  // folder holding the save/ written (the game folder, or the player's own)
  SDL_Window* window = nullptr;
  // Every frame is drawn in software onto the 640 x 480 picture, the surface
  // of this renderer (its target null), with a window or without.
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* pictureSurface = nullptr;
  // A window shows the picture by uploading it once a frame into a streaming
  // texture of the window's own renderer, which scales it to the window on
  // the graphics card. Without one (no renderer, or OpenGL drawn by the
  // processor) the picture is scaled straight into the window's surface
  // (windowRenderer null).
  SDL_Renderer* windowRenderer = nullptr;
  SDL_Texture* windowPicture = nullptr;
  SDL_Texture* drawTarget = nullptr;  // current target (null = the picture)
  bool targetIsPicture = true;
  int framesPresented = 0;
  // True while the frame being drawn is neither shown nor saved (see
  // Options::drawShotsOnly): drawing onto the picture is then skipped.
  bool pictureUnseen = false;
  bool closeRequested = false;
  uint64_t startTicks = 0;
  bool fullscreen = false;    // the mode now shown (or chosen, headless)
  double windowFactor = 1.0;  // window size relative to 1280 x 960
  void (*fullscreenListener)(bool) = nullptr;
  bool saveFailureReported = false;  // a save folder that cannot be written is reported once
};

Host& state();

// A --verify-replay run has no picture at all: images are only measured from
// their headers, nothing is drawn, and nothing is written to the game folder.
inline bool verifying() { return !state().options.verifyReplayFile.empty(); }

// Drawing onto the picture is skipped in a frame that nobody sees; drawing
// onto off-screen images always happens, since later frames may show them.
inline bool pictureDrawSkipped() { return state().pictureUnseen && state().targetIsPicture; }

// Decodes a BMP file image after a look at its header (see bmp_check.h); the
// caller frees the surface. Null for anything that is not a sane BMP.
SDL_Surface* decodeBmp(std::span<const uint8_t> bytes);

// Shows a message box (headless: writes the message to standard error
// instead). False when no box could be shown and the message went to
// standard error.
bool showMessage(const std::string& utf8Text, const std::string& utf8Caption);
// Shows the message and writes it to standard error as well.
void report(const std::string& utf8Text, const std::string& utf8Caption);
// Creates the save folder the game writes and tries a file in it; reports
// once when it cannot be written (the game plays on without saving).
void prepareSaveFolder();

// Per-area set-up and tear-down, called by start() and shutdown().
void imagesShutdown();
void textShutdown();
bool soundStart();
void soundShutdown();
// Once a frame: restarts music whose loop point is due.
void soundPump();
bool inputStart(std::string& error);
void inputShutdown();
void inputHandleEvent(const SDL_Event& event);
// True once per press of Alt+Enter (Return or keypad Enter) since the last call.
bool takeAltEnterPress();
void filesShutdown();
// Up to `count` bytes from the start of a game file, and the file's whole
// size. A loose file is read no further; an archive entry is unpacked whole.
bool readFileHead(const char* sjisPath, size_t count, std::vector<uint8_t>& out, size_t& wholeSize);
// The texture of an image made by makeTargetImage, or null.
SDL_Texture* targetTexture(int image);
// Copies a rectangle of the picture into a new 24-bit surface (null on failure).
SDL_Surface* readPicture(const SDL_Rect& rect);

}  // namespace plat::host
