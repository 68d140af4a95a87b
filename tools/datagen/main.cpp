// datagen GAME_DIR [--only art|audio|texts|maps]
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/datagen/gen.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: datagen GAME_DIR [--only art|audio|texts|maps]\n");
    return 2;
  }
  gen::Context ctx{argv[1], DATAGEN_SOURCE_DIR "/sources"};
  const char* only = (argc >= 4 && std::strcmp(argv[2], "--only") == 0) ? argv[3] : nullptr;
  auto wanted = [&](const char* part) { return !only || std::strcmp(only, part) == 0; };
  try {
    std::filesystem::create_directories(ctx.root);
    if (wanted("texts")) gen::generateTexts(ctx);
    if (wanted("maps")) gen::generateMaps(ctx);
    if (wanted("art")) gen::generateArt(ctx);
    if (wanted("audio")) gen::generateAudio(ctx);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
