// Message boxes (headless: to standard error).
#include <cstdio>

#include "platform/host.h"
#include "platform/platform.h"
#include "platform/sjis.h"

namespace plat {

void messageBox(const char* sjisText, const char* sjisCaption) {
  std::string text = utf8FromSjis(sjisText ? sjisText : "");
  std::string caption = utf8FromSjis(sjisCaption ? sjisCaption : "");
  auto& h = host::state();
  if (!h.options.headless &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), h.window) == 0)
    return;
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace plat
