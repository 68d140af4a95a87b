// Keyboard and the first game controller, or the harness's input script.
#include <cstdio>
#include <vector>

#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/platform.h"

namespace plat {

namespace {

// One row of kScanCodes: a classic scan code and the SDL scancode it is read from. sdlScancode
// searches the rows in order, so a classic code with no row reads as a key that is never held.
struct ScanCodePair {
  int classic;
  SDL_Scancode sdl;
};

// Classic PC scan codes of the direct key tests and their SDL scancodes.
constexpr ScanCodePair kScanCodes[] = {
    {1, SDL_SCANCODE_ESCAPE},
    {2, SDL_SCANCODE_1},
    {3, SDL_SCANCODE_2},
    {4, SDL_SCANCODE_3},
    {5, SDL_SCANCODE_4},
    {6, SDL_SCANCODE_5},
    {7, SDL_SCANCODE_6},
    {8, SDL_SCANCODE_7},
    {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9},
    {11, SDL_SCANCODE_0},
    {12, SDL_SCANCODE_MINUS},
    {13, SDL_SCANCODE_EQUALS},
    {14, SDL_SCANCODE_BACKSPACE},
    {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q},
    {17, SDL_SCANCODE_W},
    {18, SDL_SCANCODE_E},
    {19, SDL_SCANCODE_R},
    {20, SDL_SCANCODE_T},
    {21, SDL_SCANCODE_Y},
    {22, SDL_SCANCODE_U},
    {23, SDL_SCANCODE_I},
    {24, SDL_SCANCODE_O},
    {25, SDL_SCANCODE_P},
    {26, SDL_SCANCODE_LEFTBRACKET},
    {27, SDL_SCANCODE_RIGHTBRACKET},
    {28, SDL_SCANCODE_RETURN},
    {29, SDL_SCANCODE_LCTRL},
    {30, SDL_SCANCODE_A},
    {31, SDL_SCANCODE_S},
    {32, SDL_SCANCODE_D},
    {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G},
    {35, SDL_SCANCODE_H},
    {36, SDL_SCANCODE_J},
    {37, SDL_SCANCODE_K},
    {38, SDL_SCANCODE_L},
    {39, SDL_SCANCODE_SEMICOLON},
    {40, SDL_SCANCODE_APOSTROPHE},
    {41, SDL_SCANCODE_GRAVE},
    {42, SDL_SCANCODE_LSHIFT},
    {43, SDL_SCANCODE_BACKSLASH},
    {44, SDL_SCANCODE_Z},
    {45, SDL_SCANCODE_X},
    {46, SDL_SCANCODE_C},
    {47, SDL_SCANCODE_V},
    {48, SDL_SCANCODE_B},
    {49, SDL_SCANCODE_N},
    {50, SDL_SCANCODE_M},
    {51, SDL_SCANCODE_COMMA},
    {52, SDL_SCANCODE_PERIOD},
    {53, SDL_SCANCODE_SLASH},
    {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY},
    {56, SDL_SCANCODE_LALT},
    {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK},
    {59, SDL_SCANCODE_F1},
    {60, SDL_SCANCODE_F2},
    {61, SDL_SCANCODE_F3},
    {62, SDL_SCANCODE_F4},
    {63, SDL_SCANCODE_F5},
    {64, SDL_SCANCODE_F6},
    {65, SDL_SCANCODE_F7},
    {66, SDL_SCANCODE_F8},
    {67, SDL_SCANCODE_F9},
    {68, SDL_SCANCODE_F10},
    {71, SDL_SCANCODE_KP_7},
    {72, SDL_SCANCODE_KP_8},
    {73, SDL_SCANCODE_KP_9},
    {74, SDL_SCANCODE_KP_MINUS},
    {75, SDL_SCANCODE_KP_4},
    {76, SDL_SCANCODE_KP_5},
    {77, SDL_SCANCODE_KP_6},
    {78, SDL_SCANCODE_KP_PLUS},
    {79, SDL_SCANCODE_KP_1},
    {80, SDL_SCANCODE_KP_2},
    {81, SDL_SCANCODE_KP_3},
    {82, SDL_SCANCODE_KP_0},
    {83, SDL_SCANCODE_KP_PERIOD},
    {87, SDL_SCANCODE_F11},
    {88, SDL_SCANCODE_F12},
    {156, SDL_SCANCODE_KP_ENTER},
    {157, SDL_SCANCODE_RCTRL},
    {184, SDL_SCANCODE_RALT},
    {199, SDL_SCANCODE_HOME},
    {200, SDL_SCANCODE_UP},
    {201, SDL_SCANCODE_PAGEUP},
    {203, SDL_SCANCODE_LEFT},
    {205, SDL_SCANCODE_RIGHT},
    {207, SDL_SCANCODE_END},
    {208, SDL_SCANCODE_DOWN},
    {209, SDL_SCANCODE_PAGEDOWN},
    {210, SDL_SCANCODE_INSERT},
    {211, SDL_SCANCODE_DELETE},
};

// One keyboard key and the bit it sets in the raw input word. Several keys may share a bit, as the
// arrows and the keypad digits do; their bits are simply ORed.
struct KeyBit {
  SDL_Scancode key;
  int bit;
};

// The directions fill the low four bits, the buttons take 16 to 2048, and Esc and Space sit above
// them. No pad button sets kEscBit or kSpaceBit, so those two come only from the keyboard.
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kEscBit = 4096, kSpaceBit = 8192;

// The arrows and keypad 2, 4, 6 and 8 give the directions. Z, X, C, A, S, D, Q and W give 16 to
// 2048, the same bits that kPadBits gives to A, B, X, Y, the shoulders, Back and Start, so
// keyboard and pad build one shared word.
constexpr KeyBit kKeyboardBits[] = {
    {SDL_SCANCODE_DOWN, kDown}, {SDL_SCANCODE_KP_2, kDown},     {SDL_SCANCODE_LEFT, kLeft},
    {SDL_SCANCODE_KP_4, kLeft}, {SDL_SCANCODE_RIGHT, kRight},   {SDL_SCANCODE_KP_6, kRight},
    {SDL_SCANCODE_UP, kUp},     {SDL_SCANCODE_KP_8, kUp},       {SDL_SCANCODE_Z, 16},
    {SDL_SCANCODE_X, 32},       {SDL_SCANCODE_C, 64},           {SDL_SCANCODE_A, 128},
    {SDL_SCANCODE_S, 256},      {SDL_SCANCODE_D, 512},          {SDL_SCANCODE_Q, 1024},
    {SDL_SCANCODE_W, 2048},     {SDL_SCANCODE_ESCAPE, kEscBit}, {SDL_SCANCODE_SPACE, kSpaceBit},
};

struct PadBit {
  SDL_GameControllerButton button;
  int bit;
};

constexpr PadBit kPadBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kUp},
    {SDL_CONTROLLER_BUTTON_A, 16},
    {SDL_CONTROLLER_BUTTON_B, 32},
    {SDL_CONTROLLER_BUTTON_X, 64},
    {SDL_CONTROLLER_BUTTON_Y, 128},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 256},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 512},
    {SDL_CONTROLLER_BUTTON_BACK, 1024},
    {SDL_CONTROLLER_BUTTON_START, 2048},
};

// Stick deflection (of 32767) below which the stick counts as centred.
constexpr int kStickDeadZone = 12000;

// Set by inputStart when an input file is given and the run is not verifying. While it is set,
// rawInput and the key tests read only `script` and ignore the keyboard and the pad.
bool scripted = false;
InputScript script;
// The single open controller, or null when there is none. It is closed by inputShutdown, or when
// its own removal event arrives.
SDL_GameController* pad = nullptr;
// Alt+Enter: a key-down event seen since the last pump (windowed), or the
// script's Alt and Return held at the last pump (scripted).
bool altEnterEvent = false;
// Whether Alt and Return were both held in the script at the previous takeAltEnterPress, so a
// press held for many frames is reported only once.
bool scriptedAltEnterHeld = false;

// Does nothing while a pad is open, so plugging in a second controller keeps the first one.
// Otherwise it opens the lowest-indexed device that SDL sees as a game controller; if an open
// fails, pad stays null and the next index is tried.
void openFirstPad() {
  if (pad) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i) && (pad = SDL_GameControllerOpen(i))) return;
}

// The pad's buttons ORed with the left stick read as directions. A deflection past the dead zone
// counts: sx = -20000 is below -12000 and sets kLeft, while sx = -8000 sets nothing. A negative y
// means up. The stick and the d-pad may both set the same bit.
int padWord() {
  if (!pad) return 0;
  int word = 0;
  for (const auto& p : kPadBits)
    if (SDL_GameControllerGetButton(pad, p.button)) word |= p.bit;
  int sx = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  int sy = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  if (sx < -kStickDeadZone) word |= kLeft;
  if (sx > kStickDeadZone) word |= kRight;
  if (sy < -kStickDeadZone) word |= kUp;
  if (sy > kStickDeadZone) word |= kDown;
  return word;
}

SDL_Scancode sdlScancode(int classic) {
  for (const auto& p : kScanCodes)
    if (p.classic == classic) return p.sdl;
  return SDL_SCANCODE_UNKNOWN;
}

// Reads the whole file in 4096-byte chunks and parses it into `script`. parseInputScript changes
// its output only on success, so on a bad script `script` stays empty, and the error names the
// path.
bool readScript(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = "cannot read the input script " + path;
    return false;
  }
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  std::string why;
  if (!parseInputScript(text, script, why)) {
    error = "input script " + path + ", " + why;
    return false;
  }
  return true;
}

}  // namespace

namespace host {

// Fails only when the script cannot be read or parsed. The pad is opened whenever the run is not
// headless, even in a scripted run, where rawInput never reads it.
bool inputStart(std::string& error) {
  script = InputScript{};
  // A verifying run plays the replay alone: no key may end or take it over.
  scripted = !state().options.inputFile.empty() && !verifying();
  if (scripted && !readScript(state().options.inputFile, error)) return false;
  if (!state().options.headless) openFirstPad();
  return true;
}

// Returns every piece of input state to its starting value, so a later inputStart begins afresh.
void inputShutdown() {
  if (pad) SDL_GameControllerClose(pad);
  pad = nullptr;
  script = InputScript{};
  scripted = false;
  altEnterEvent = false;
  scriptedAltEnterHeld = false;
}

// Alt+Enter is flagged only on a fresh key-down, never on auto-repeat, with either Alt held and
// either Return or keypad Enter. When the open pad is removed, the next connected controller, if
// there is one, takes its place.
void inputHandleEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && !event.key.repeat && (event.key.keysym.mod & KMOD_ALT) &&
      (event.key.keysym.scancode == SDL_SCANCODE_RETURN || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
    altEnterEvent = true;
  } else if (event.type == SDL_CONTROLLERDEVICEADDED) {
    openFirstPad();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad &&
             event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))) {
    SDL_GameControllerClose(pad);
    pad = nullptr;
    openFirstPad();
  }
}

}  // namespace host

// In a scripted run the word is the step in force at framesPresented(), or 0 before the first
// step. Headless runs and runs without a window read 0; otherwise the keyboard bits are ORed with
// padWord().
int rawInput() {
  if (scripted) {
    const InputStep* step = script.at(framesPresented());
    return step ? step->word : 0;
  }
  if (host::state().options.headless || !host::state().window) return 0;
  int word = 0;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  for (const auto& k : kKeyboardBits)
    if (keys[k.key]) word |= k.bit;
  return word | padWord();
}

namespace {

// The key test without the Alt+Enter rule.
bool rawKeyHeld(int scanCode) {
  // A scripted key counts as held only while the step in force names it. Any key the step does not
  // list counts as released.
  if (scripted) {
    const InputStep* step = script.at(framesPresented());
    if (!step) return false;
    for (int k : step->keys)
      if (k == scanCode) return true;
    return false;
  }
  if (host::state().options.headless || !host::state().window) return false;
  // Classic codes that have no row in kScanCodes map to SDL_SCANCODE_UNKNOWN and count as
  // released.
  SDL_Scancode sc = sdlScancode(scanCode);
  return sc != SDL_SCANCODE_UNKNOWN && SDL_GetKeyboardState(nullptr)[sc];
}

bool altHeld() { return rawKeyHeld(key::kLeftAlt) || rawKeyHeld(key::kRightAlt); }

}  // namespace

// Consumes the flag on every call. In a windowed run, the result is whether an Alt+Enter event
// arrived since the last call. In a scripted run the event flag is ignored and only the rising
// edge counts: if the script holds Alt and Return through frames 10 to 20, only the first call in
// that span returns true.
bool host::takeAltEnterPress() {
  bool pressed = altEnterEvent;
  altEnterEvent = false;
  if (scripted) {
    const bool held = altHeld() && rawKeyHeld(key::kReturn);
    pressed = held && !scriptedAltEnterHeld;
    scriptedAltEnterHeld = held;
  }
  return pressed;
}

// Return reads as released while either Alt is held, so Alt+Enter never also counts as Return.
int keyHeld(int scanCode) {
  if (scanCode == key::kReturn && altHeld()) return 0;
  return rawKeyHeld(scanCode) ? 1 : 0;
}

}  // namespace plat
