// datagen GAME_DIR [--only art|audio|texts|maps|replays|none] [--pack] [--review OUTDIR]
//                  [--icons DIR NAME]
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/datagen/gen.h"

namespace {

// Printed to stderr when the command line does not parse.
constexpr const char* kUsage =
    "usage: datagen GAME_DIR [--only art|audio|texts|maps|replays|none] [--pack] [--review OUTDIR]\n"
    "               [--icons DIR NAME]\n"
    "  --only PART     write only that part of the game folder (none: nothing, for --pack\n"
    "                  or --review of what GAME_DIR already holds)\n"
    "  --pack          then pack data, up_data02, sound and lang into GAME_DIR/<folder>.dat\n"
    "  --review OUTDIR also write one PNG per sheet with its cut cells outlined and labelled\n"
    "  --icons DIR NAME also write the icon theme's PNGs, DIR/hicolor/NxN/apps/NAME.png\n";

struct Options {
  const char* root = nullptr;
  const char* only = nullptr;
  const char* review = nullptr;
  const char* iconDir = nullptr;
  const char* iconName = nullptr;
  bool pack = false;
};

// argv[1] is always the game folder. Any unknown word, or an option whose arguments run past the
// end, fails the whole parse. A repeated option keeps its last value.
bool parse(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.root = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--pack") {
      o.pack = true;
    } else if (arg == "--only" && i + 1 < argc) {
      o.only = argv[++i];
    } else if (arg == "--review" && i + 1 < argc) {
      o.review = argv[++i];
    } else if (arg == "--icons" && i + 2 < argc) {
      o.iconDir = argv[++i];
      o.iconName = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // DATAGEN_SOURCE_DIR must be a string literal so it joins "/sources" at compile time. An empty
  // review path means no review sheets.
  gen::Context ctx{o.root, DATAGEN_SOURCE_DIR "/sources", {}};
  if (o.review) ctx.review = o.review;
  // With no --only, every part is generated. "--only none" matches no part name, so nothing is
  // written, but --icons, --pack and --review still run.
  auto wanted = [&](const char* part) { return !o.only || std::strcmp(o.only, part) == 0; };
  try {
    std::filesystem::create_directories(ctx.root);
    if (wanted("texts")) gen::generateTexts(ctx);
    if (wanted("maps")) gen::generateMaps(ctx);
    if (wanted("replays")) gen::generateReplays(ctx);
    if (wanted("art")) {
      gen::generateArt(ctx);
      gen::generateWindowIcon(ctx);
    }
    if (wanted("audio")) gen::generateAudio(ctx);
    if (o.iconDir) gen::writeThemeIcons(o.iconDir, o.iconName);
    // Packing runs after generation, so the archives hold the files just written.
    if (o.pack) gen::packFolders(ctx);
    if (!ctx.review.empty()) gen::writeReviewSheets(ctx);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
