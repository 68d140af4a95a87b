// Stands in until the in-game menus exist: a short prompt, decide (shot
// button) continues, cancel or waiting 600 frames stops.
#include <cstdio>

#include "assets/bitmap_font.h"
#include "frontend/scenes.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "world/game_state.h"

int runMenuContinue() {
  plat::trace("menu_continue");
  bool released = false;
  for (int frame = 0; frame < 600; ++frame) {
    const int raw = plat::rawInput();
    if (!(raw & (keyConfig[0] | keyConfig[1]))) released = true;
    if (released && (raw & keyConfig[0]) && run.continuesLeft > 0) return 1;
    if (released && (raw & keyConfig[1])) return 0;
    drawText(font::kLarge, 200, 200, "CONTINUE?");
    char text[32];
    std::snprintf(text, sizeof text, "CREDIT %2d", run.continuesLeft);
    drawText(font::kMedium, 248, 248, text);
    drawText(font::kSmall, 200, 300, "SHOT: YES   MAGIC: NO");
    frameEnd();
  }
  return 0;
}
