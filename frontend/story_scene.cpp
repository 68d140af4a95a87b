// The story scene: a script of pages with pictures over the story backdrop;
// OK turns the page, Cancel skips the rest.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "assets/missing_image.h"
#include "frontend/scenes.h"
#include "frontend/story_script.h"
#include "frontend/text.h"
#include "frontend/text_file.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "records/key_config.h"

namespace {

// Indexed by the entry number; readDisplayLines falls back to the first script for any entry
// outside the list.
constexpr const char* kScripts[] = {"demo_01_01.txt", "demo_02_01.txt", "demo_02_02.txt", "demo_03_01.txt",
                                    "demo_03_02.txt"};
// Loaded in this order into the scene array, so the positions must match kBackground, kFrame,
// kButtonOk and kButtonCancel.
constexpr const char* kSceneFiles[] = {"data\\bg_01.bmp", "data\\waku_01.bmp", "data\\botan1.bmp", "data\\botan2.bmp"};
constexpr int kBackground = 0, kFrame = 1, kButtonOk = 2, kButtonCancel = 3;
constexpr int kFontSize = 20;
constexpr int kTextX = 64, kTextY = 324, kLineStep = 30;
// The blink offset bounces between -64 and 64 in steps of 2, so one swing from end to end takes 64
// frames.
constexpr int kBlinkLimit = 64;
// The low 16 bits of the raw input; while any of them is held, a new page waits for its release.
constexpr int32_t kAnyInput = 0xFFFF;

// A handle of -1 marks a slot that keeps its place but draws nothing.
struct Picture {
  int handle = -1;
  int x = 0, y = 0;
};

// Loads the picture of every picture line, in display-line order. A line or
// name the rules refuse, or a picture that is not there, keeps its place in
// the list (so "#g" still counts it) but shows nothing.
std::vector<Picture> loadPictures(const std::vector<std::string>& display) {
  std::vector<Picture> pictures;
  for (const std::string& line : display) {
    if (line.find("#g") == std::string::npos) continue;
    // Picture lines past the 128th get no slot at all.
    if (static_cast<int>(pictures.size()) >= story::kMaxPictures) break;
    // The slot is added before any check, so a refused line still shifts the later pictures'
    // indexes by one.
    Picture& p = pictures.emplace_back();
    const auto parsed = parsePictureLine(line);
    if (!parsed) {
      std::fprintf(stderr, "story: picture line refused: %s\n", plat::utf8FromSjis(line).c_str());
      continue;
    }
    p.x = parsed->x;
    p.y = parsed->y;
    const auto path = storyPicturePath(parsed->name);
    if (!path) {
      std::fprintf(stderr, "story: picture name refused: %s\n", plat::utf8FromSjis(parsed->name).c_str());
      continue;
    }
    if (!plat::fileExists(path->c_str())) {
      std::fprintf(stderr, "story: picture missing: %s\n", plat::utf8FromSjis(*path).c_str());
      continue;
    }
    p.handle = plat::loadImage(path->c_str());
  }
  return pictures;
}

std::vector<std::string> readDisplayLines(int entry) {
  const char* name = entry >= 0 && entry < static_cast<int>(std::size(kScripts)) ? kScripts[entry] : kScripts[0];
  const std::string path = langPath(name);
  std::vector<uint8_t> bytes;
  std::vector<std::string> display;
  // An unreadable script leaves the display empty, and buildStoryPage then marks the first page as
  // the ending, so the scene closes at once.
  if (!plat::readFile(path.c_str(), bytes)) {
    plat::messageBox(path.c_str(), fixedLabel(labels::kCannotRead).c_str());
    return display;
  }
  // The bytes are viewed as characters in place, read into script lines, then wrapped into display
  // lines.
  wrap_script_lines(readStoryScript(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
                    display);
  return display;
}

enum class Choice { kNone, kOk, kCancel };

// Holds references to the caller's pictures and page, so it lives only inside showPage.
struct PageView {
  const int* scene;
  const std::vector<Picture>& pictures;
  const StoryPage& page;
  int blink = 0, direction = 1;

  void draw() {
    plat::setBlendMode(plat::kBlendAlpha, 255);
    plat::drawRotated(320, 240, 1.0, 0.0, scene[kBackground], true);
    // The clamp keeps the index inside the loaded list even when the page counts more shown
    // pictures than were loaded.
    const int last = std::min<int>(page.shown, static_cast<int>(pictures.size()));
    for (int k = page.first; k < last; ++k)
      if (pictures[k].handle >= 0) plat::drawRotated(pictures[k].x, pictures[k].y, 1.0, 0.0, pictures[k].handle, true);
    const uint32_t white = plat::getColor(255, 255, 255);
    for (size_t k = 0; k < page.lines.size(); ++k)
      plat::drawString(kTextX, kTextY + kLineStep * static_cast<int>(k), page.lines[k].c_str(), white);
    // The frame is drawn after the pictures and text, so it lies over both.
    plat::drawRotated(320, 240, 1.0, 0.0, scene[kFrame], true);
    blink += 2 * direction;
    // Example: at 64 going up, blink becomes 66, is pulled back to 64 and the direction turns
    // down.
    if (blink > kBlinkLimit || blink < -kBlinkLimit) {
      blink = blink > 0 ? kBlinkLimit : -kBlinkLimit;
      direction = -direction;
    }
    plat::setBlendMode(plat::kBlendAlpha, 192 + blink);
    plat::drawRotated(120, 464, 1.0, 0.0, scene[kButtonOk], true);
    // The cancel button is drawn 64 alpha steps fainter than OK and blinks with it.
    plat::setBlendMode(plat::kBlendAlpha, 128 + blink);
    plat::drawRotated(520, 464, 1.0, 0.0, scene[kButtonCancel], true);
    plat::setBlendMode(plat::kBlendAlpha, 255);
  }
};

// Shows a page until the player acts. Whatever was held when the page came
// up must be let go first, so a held OK never turns two pages.
Choice showPage(const int* scene, const std::vector<Picture>& pictures, const StoryPage& page) {
  PageView view{scene, pictures, page};
  // Starts true, so nothing counts until every input bit is released once after the page appears.
  bool heldSinceShown = true;
  for (;;) {
    view.draw();
    const int32_t raw = plat::rawInput();
    Choice choice = Choice::kNone;
    if (heldSinceShown) {
      heldSinceShown = (raw & kAnyInput) != 0;
    } else if ((raw & keyConfig[0]) != 0) {
      choice = Choice::kOk;
    } else if ((raw & keyConfig[1]) != 0) {
      choice = Choice::kCancel;
    }
    // The frame is ended before returning, so the frame that caught the choice is still presented.
    frameEnd();
    if (choice != Choice::kNone) return choice;
  }
}

}  // namespace

void runStoryDemo(int entry) {
  plat::trace("story " + std::to_string(entry));
  // Resets the frame timer so the scene's first frame is not measured from the time spent before
  // it.
  lastFrameMs = plat::millis();
  int scene[std::size(kSceneFiles)];
  for (size_t k = 0; k < std::size(kSceneFiles); ++k) {
    scene[k] = plat::loadImage(kSceneFiles[k]);
    if (scene[k] == -1) missingImage(kSceneFiles[k]);
  }
  plat::setFontType(0);
  plat::setFontSize(kFontSize);
  const std::vector<std::string> display = readDisplayLines(entry);
  std::vector<Picture> pictures = loadPictures(display);

  // These carry the reading position and the shown picture range from one page into the next.
  int start = 0, first = 0, shown = 0;
  for (;;) {
    const StoryPage page = buildStoryPage(display, start, first, shown);
    // An ending page is never shown, even if it gathered text.
    if (page.ending) break;
    const Choice choice = showPage(scene, pictures, page);
    // The sound plays for both OK and Cancel.
    playSe(se::kGet1);
    if (choice == Choice::kCancel) break;
    start = page.next;
    first = page.first;
    shown = page.shown;
  }

  // Only pictures that loaded are released; the four scene images are released whatever their
  // handles.
  for (const Picture& p : pictures)
    if (p.handle >= 0) plat::releaseImage(p.handle);
  for (int handle : scene) plat::releaseImage(handle);
}
