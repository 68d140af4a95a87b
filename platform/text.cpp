// Library text: CP932 strings drawn through the TrueType font. Rendered
// strings are cached, so a text shown every frame is rendered once.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/draw_state.h"
#include "platform/host.h"
#include "platform/lru_cache.h"
#include "platform/platform.h"
#include "platform/sjis.h"

namespace plat {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr size_t kCachedStrings = 384;
// Thickness is a weight in hundreds; 7 and more (700, "bold") draw bold.
constexpr int kBoldThickness = 7;

struct RenderedText {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

struct TextState {
  int size = 16;
  int thickness = 6;
  int type = 0;
  bool ttfStarted = false;
  bool fontMissing = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
};
TextState text;

// Built on first use. The callback given here destroys the texture of each entry the cache hands
// it, so a failed render with no texture is skipped.
LruCache<std::string, RenderedText>& cache() {
  static LruCache<std::string, RenderedText> c(kCachedStrings, [](RenderedText& r) {
    if (r.texture) SDL_DestroyTexture(r.texture);
  });
  return c;
}

// Returns the font for the current size and weight, opening it on first use and keeping it in
// text.fonts. A failed TTF_Init or font open sets fontMissing, and later calls then return null
// without retrying until textShutdown resets the state.
TTF_Font* currentFont() {
  if (text.fontMissing) return nullptr;
  if (!text.ttfStarted) {
    if (TTF_Init() != 0) {
      text.fontMissing = true;
      return nullptr;
    }
    text.ttfStarted = true;
  }
  // Thickness 0..6 shares the regular font and 7..9 the bold one. So size 16 with thickness 5 or 6
  // finds the same entry.
  bool bold = text.thickness >= kBoldThickness;
  auto key = std::make_pair(text.size, bold);
  if (auto it = text.fonts.find(key); it != text.fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(kFontFile, text.size);
  if (!font) {
    std::fprintf(stderr, "cannot open the font %s: %s\n", kFontFile, TTF_GetError());
    text.fontMissing = true;
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  text.fonts[key] = font;
  return font;
}

// The key is the text, a zero byte, then size, bold flag and the low 24 bits of color, so one
// string in two colours or sizes is cached twice. For example, "Hi" at size 16, thickness 6 and
// color 0xFF8000 gives "Hi", a zero, then "16,0,16744448".
std::string cacheKey(const std::string& utf8, uint32_t color) {
  std::string key = utf8;
  key += '\0';
  key += std::to_string(text.size) + ',' + std::to_string(text.thickness >= kBoldThickness) + ',' +
         std::to_string(color & 0xFFFFFF);
  return key;
}

const RenderedText* rendered(const char* sjisText, uint32_t color) {
  auto& h = host::state();
  // Null or empty text, or a missing renderer, is neither rendered nor cached.
  if (!h.renderer || !sjisText || !*sjisText) return nullptr;
  std::string utf8 = utf8FromSjis(sjisText);
  std::string key = cacheKey(utf8, color);
  if (RenderedText* hit = cache().find(key)) return hit;
  RenderedText entry;
  if (TTF_Font* font = currentFont()) {
    // Red comes from bits 16..23, green from 8..15 and blue from 0..7. The top byte is ignored and
    // alpha is fixed at 255, matching the 24-bit mask in the key.
    SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), c)) {
      entry.texture = SDL_CreateTextureFromSurface(h.renderer, s);
      entry.w = s->w;
      entry.h = s->h;
      SDL_FreeSurface(s);
    }
  }
  // A failed rendering is cached too, so it is not retried every frame.
  return &cache().insert(key, entry);
}

}  // namespace

namespace host {

// Empties the cache before closing the fonts and quitting TTF. It then resets every setting to its
// default, so the next text call initialises TTF again.
void textShutdown() {
  cache().clear();
  for (auto& [key, font] : text.fonts) TTF_CloseFont(font);
  if (text.ttfStarted) TTF_Quit();
  text = TextState{};
}

}  // namespace host

// Sizes out of range are clamped to 1..256, not rejected.
void setFontSize(int pixels) { text.size = std::clamp(pixels, 1, 256); }

void setFontThickness(int thickness) { text.thickness = std::clamp(thickness, 0, 9); }

void setFontType(int type) { text.type = type; }

int fontSize() { return text.size; }

void drawString(int x, int y, const char* sjisText, uint32_t color) {
  if (host::pictureDrawSkipped()) return;
  const RenderedText* r = rendered(sjisText, color);
  // A cached failure has a null texture and draws nothing.
  if (!r || !r->texture) return;
  host::applyDrawState(r->texture);
  // Drawn at its rendered size with no scaling, with (x, y) as the top-left corner.
  SDL_Rect dst{x, y, r->w, r->h};
  SDL_RenderCopy(host::state().renderer, r->texture, nullptr, &dst);
}

int stringWidth(const char* sjisText) {
  if (!sjisText || !*sjisText) return 0;
  std::string utf8 = utf8FromSjis(sjisText);
  int w = 0;
  // Measures with the current size and weight; it needs no renderer and does not use the cache.
  if (TTF_Font* font = currentFont(); font && TTF_SizeUTF8(font, utf8.c_str(), &w, nullptr) == 0) return w;
  // Without the font: half the size per byte, as a half-width font would take.
  return static_cast<int>(std::string_view(sjisText).size()) * text.size / 2;
}

}  // namespace plat
