// The game's thin layer over the host (SDL2, SDL2_mixer, SDL2_ttf, libzip).
// Nothing outside platform/ includes an SDL header: the game sees only these
// operations. Handles are ints, -1 = failure (file open: 0 = failure).
//
// Text and paths are Shift-JIS (CP932) byte strings, as the game's data is.
// Paths are game paths such as "data\\font_08.bmp", relative to the game
// folder; the layer maps them to host paths and never lets one leave it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/options.h"

namespace plat {

// ---- Window and device -----------------------------------------------------

// Starts the host layer with the command-line options. 0 = ok, -1 = failure.
int start(const Options& options);
// Shuts the host layer down (idempotent).
void shutdown();
// Shuts down and ends the process, with exit code 0 in every way the game
// ends as the player chose (the harness's replay verification returns its
// verdict; failGame returns kExitFailure).
[[noreturn]] void exitGame(int exitCode = 0);
void setWindowTitle(const char* sjisTitle);
// Factor of the window size relative to 1280 x 960 (1.0 = doubled picture).
// The window changes size at once, but never beyond the usable area of the
// display it is on: a size that does not fit becomes the largest 4:3 size
// that does (fittedWindowSize), centred there. In full screen the factor is
// kept for the return to a window. Factors outside (0, 8] are ignored.
void setWindowSizeFactor(double factor);
// The factor last set (1.0 until one is set), whatever size the display allowed.
double windowSizeFactor();

struct WindowSize {
  int w = 0;
  int h = 0;
};
// The window size of a factor on a display whose usable area is usableW x
// usableH: 1280 x 960 times the factor when it fits, otherwise the largest
// multiple of 4 x 3 that fits. An unknown area (0 or less) limits nothing.
WindowSize fittedWindowSize(double factor, int usableW, int usableH);

struct PictureBox {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};
// Where the 640 x 480 picture goes in a window (or full screen) of w x h: the
// largest 4:3 box it holds, centred, the rest left as black bars. Empty for
// an empty window.
PictureBox letterbox(int w, int h);
// Full screen (the desktop's resolution, picture kept 4:3) or a window.
void setFullscreen(bool on);
bool isFullscreen();
// Alt+Enter switches between full screen and a window at any frame end; the
// listener (if any) then hears the new mode, so that the choice can be kept.
void onFullscreenToggled(void (*listener)(bool fullscreen));
bool isHeadless();
// False in a --verify-replay run, which has no picture: callers may skip the
// work of drawing (every drawing call is then also a no-op).
bool drawsPictures();
const Options& options();

// ---- Frame -------------------------------------------------------------------

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr int kBackBuffer = -2;

// Clears the current draw target to black.
void clearTarget();
// Selects the draw target: an image made by makeTargetImage, or kBackBuffer
// (the 640 x 480 picture).
void setDrawTarget(int image);
// Puts the picture on screen (doubled or at the window factor), handles the
// test-harness hooks (--shot, --frames, trace frame count) and clears the
// picture for the next frame. Pacing and the frame-rate window are frameEnd's.
void presentPicture();
// Shows the picture drawn so far in the window again without ending a frame:
// no frame is counted, no harness hook runs and the picture is kept. For a
// screen that waits on something else (the network) and must stay visible.
// Nothing happens without a window.
void refreshWindow();
// Number of pictures presented so far (the harness's frame number).
int framesPresented();
// True once the window's close button was pressed (pump happens here).
bool pumpMessages();
// Saves the rectangle (x1,y1)-(x2,y2) of the picture as a BMP. 0 ok, -1 failure.
int saveScreenBmp(int x1, int y1, int x2, int y2, const char* sjisPath);

// ---- Images ------------------------------------------------------------------

int loadImage(const char* sjisPath);
// Loads a sheet and cuts it into `count` cells of w x h numbered row by row,
// `across` cells per row. Writes the handles to out. 0 ok, -1 failure.
int loadDivImage(const char* sjisPath, int count, int across, int down, int w, int h, int* out);
// A sub-image sharing the sheet's pixels. -1 if the sheet is invalid.
int cutImage(int sheet, int x, int y, int w, int h);
// A blank (transparent black) image.
int makeBlankImage(int w, int h);
// An off-screen image usable as a draw target.
int makeTargetImage(int w, int h);
void releaseImage(int image);
void releaseAllImages();
// 0 ok, -1 invalid handle.
int imageSize(int image, int* w, int* h);

// ---- Drawing (coordinates of the 640 x 480 picture) --------------------------

enum BlendMode { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2 };

// Rotated and scaled about the centre (x, y). angle in radians.
// trans: transparency (alpha channel, or black as transparent for 24/8-bit BMPs).
void drawRotated(int x, int y, double scale, double angle, int image, bool trans, bool mirror = false);
// Same with separate horizontal and vertical scale.
void drawRotated2(int x, int y, double scaleX, double scaleY, double angle, int image, bool trans, bool mirror = false);
// Top-left at (x, y), unscaled.
void drawImage(int x, int y, int image, bool trans);
// Stretched into the rectangle (x1,y1)-(x2,y2).
void drawStretched(int x1, int y1, int x2, int y2, int image, bool trans);
void drawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness = 1);
void drawBox(int x1, int y1, int x2, int y2, uint32_t color, bool fill);
void setBlendMode(int mode, int param);
// Later draws touch only the rectangle (x1, y1)-(x2, y2) (the corner (x2,
// y2) just outside it) until clearDrawArea.
void setDrawArea(int x1, int y1, int x2, int y2);
void clearDrawArea();
// Colour multiplier of later draws (255, 255, 255 = normal).
void setBrightness(int r, int g, int b);
uint32_t getColor(int r, int g, int b);

// ---- Library text (Shift-JIS prose through a TrueType font) -----------------

void setFontSize(int pixels);
void setFontThickness(int thickness);
void setFontType(int type);
int fontSize();
void drawString(int x, int y, const char* sjisText, uint32_t color);
// Width in pixels the text would take at the current font settings.
int stringWidth(const char* sjisText);

// ---- Sound -------------------------------------------------------------------

enum PlayType { kPlayBack = 0, kPlayLoop = 1 };

// WAV or Ogg Vorbis. Ogg files are streamed music (one plays at a time);
// starting one writes "music FILE" to the trace. -1 when the file is missing
// or unreadable (never fatal).
int loadSound(const char* sjisPath);
// fromTop: stop the sound first and play it from the start.
int playSound(int sound, int playType, bool fromTop = true);
int stopSound(int sound);
// 1 playing, 0 not, -1 invalid.
int isSoundPlaying(int sound);
// volume 0..255.
int setSoundVolume(int sound, int volume);
// The volume last set, 0..255 (255 until one is set); -1 invalid.
int soundVolume(int sound);
int setLoopStartMs(int sound, int ms);
void releaseSound(int sound);
// Stops whatever music is playing.
void stopMusic();

// ---- Input -------------------------------------------------------------------

// Raw input word: 1 down, 2 left, 4 right, 8 up, 16..2048 buttons 1..8
// (Z X C A S D Q W or pad buttons), 4096 ESC, 8192 SPACE.
int rawInput();
// Direct key test by scan code (the classic PC scan codes below). 1 = held.
// Return counts as not held while an Alt key is: Alt+Enter is the full-screen
// switch, not a press of Return.
int keyHeld(int scanCode);

namespace key {
constexpr int kEscape = 1, kQ = 16, kW = 17, kE = 18, kR = 19, kT = 20, kY = 21, kReturn = 28, kLeftCtrl = 29, kA = 30,
              kS = 31, kD = 32, kF = 33, kG = 34, kLeftShift = 42, kZ = 44, kX = 45, kC = 46, kV = 47, kSpace = 57,
              kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68,
              kF11 = 87, kF12 = 88, kBack = 14, kUp = 200, kLeft = 203, kRight = 205, kDown = 208, kLeftAlt = 56,
              kRightAlt = 184;
// Scan code of the digit key 0..9 of the top row.
constexpr int digit(int d) { return d == 0 ? 11 : d + 1; }
}  // namespace key

// ---- Files -------------------------------------------------------------------

// Opens a game file for reading: the loose file, or the same path inside the
// archive <folder>.dat. 0 = failure, otherwise a handle.
int fileOpen(const char* sjisPath);
// Reads one line (through the LF, CR LF kept out), at most size-1 bytes,
// zero-terminated. Returns the byte count, or -1 at the end of the file.
int fileReadLine(int file, char* buf, int size);
// The same over bytes in memory, from `pos`, which it moves past the line end.
int readLineAt(std::span<const uint8_t> data, size_t& pos, char* buf, int size);
// One byte, or 0xFF at the end.
int fileReadByte(int file);
// Whole-file size and position helpers.
int fileSize(int file);
int fileEof(int file);
void fileClose(int file);
// Reads a whole game file (archive-aware). false if it cannot be read.
bool readFile(const char* sjisPath, std::vector<uint8_t>& out);
// Host path of a game path, for files the game writes (save folder): below
// the game folder, or when installed below the player's own folder.
// Empty if the path would leave the folder.
std::string hostPath(const char* sjisPath);
// Host path a loose game file is read from: the player's own copy when there
// is one, else the game folder's. Empty if the path would leave the folder.
std::string loosePath(const char* sjisPath);
// Crash-safe whole-file write: temporary file in the same folder, fsync,
// rename over the old file, fsync the folder. Creates the folder if needed.
bool writeFileAtomic(const char* sjisPath, const void* data, size_t size);
// Removes the temporary files that writes cut short (a crash, a kill, power
// loss) left in a folder (a game path such as "save"). Returns how many.
int removeLeftoverTemporaryFiles(const char* sjisFolder);
bool fileExists(const char* sjisPath);
bool removeFile(const char* sjisPath);

// ---- Time ----------------------------------------------------------------------

// Millisecond counter (virtual in headless mode: 17 ms per presented picture).
int millis();
// Sleeps (real mode) or does nothing (headless: the clock is virtual).
void sleepMs(int ms);
struct DateTime {
  int year, month, day, hour, minute, second;
};
DateTime localDateTime();

// ---- Messages and the harness ---------------------------------------------------

// Message box (headless: caption and text to standard error).
void messageBox(const char* sjisText, const char* sjisCaption);
// Exit code of a game that cannot go on (missing or wrong data).
constexpr int kExitFailure = 1;
// Shows the message as messageBox does, writes it to standard error too, and
// ends the process with kExitFailure.
[[noreturn]] void failGame(const char* sjisText, const char* sjisCaption);
// Writes "FRAME " + text to the --trace file, if any; text is "NAME [ARG]"
// (FRAME = pictures presented so far).
void trace(const std::string& line);

// HTTP: platform/http.h.

}  // namespace plat
