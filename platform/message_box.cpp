// Message boxes (headless: to standard error), and the end of a game that
// cannot go on.
#include <cstdio>

#include "platform/host.h"
#include "platform/platform.h"
#include "platform/sjis.h"

namespace plat {

namespace host {

bool showMessage(const std::string& utf8Text, const std::string& utf8Caption) {
  auto& h = state();
  if (!h.options.headless &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8Caption.c_str(), utf8Text.c_str(), h.window) == 0)
    return true;
  std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
  return false;
}

void report(const std::string& utf8Text, const std::string& utf8Caption) {
  // A box the player closes leaves nothing behind: standard error keeps the
  // message for whoever started the game from a terminal or a launcher's log.
  if (showMessage(utf8Text, utf8Caption)) std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
}

}  // namespace host

void messageBox(const char* sjisText, const char* sjisCaption) {
  host::showMessage(utf8FromSjis(sjisText ? sjisText : ""), utf8FromSjis(sjisCaption ? sjisCaption : ""));
}

void failGame(const char* sjisText, const char* sjisCaption) {
  host::report(utf8FromSjis(sjisText ? sjisText : ""), utf8FromSjis(sjisCaption ? sjisCaption : ""));
  exitGame(kExitFailure);
}

}  // namespace plat
