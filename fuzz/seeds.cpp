// Writes seed inputs for the records the game creates itself (settings, keys,
// items, rankings, names, window mode), for the server's reply and the
// harness's input script, and a few small pictures: fuzz/run adds the
// generated game data to them. Usage: fuzz_seeds OUTDIR
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/ranking.h"
#include "records/save_data.h"
#include "records/window_mode.h"

namespace {

// Set once in main before any seed is written.
std::filesystem::path outDir;

// Writes the bytes to outDir/target/name, creating the target's folder first.
void seed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(outDir / target);
  std::ofstream(outDir / target / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The text variant copies the characters into bytes.
void seed(const std::string& target, const std::string& name, const std::string& text) {
  seed(target, name, std::vector<uint8_t>(text.begin(), text.end()));
}

void seedBmp(const std::string& name, int bits, Uint32 format) {
  // A 5 by 3 surface; for 8 bits the indexed format is used and format is ignored.
  SDL_Surface* surface = bits == 8 ? SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 8, SDL_PIXELFORMAT_INDEX8)
                                   : SDL_CreateRGBSurfaceWithFormat(0, 5, 3, bits, format);
  if (!surface) return;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->pitch; ++x) static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x] = x * 40 + y;
  // The BMP is written into a fixed 4096-byte buffer, which is then cut to the length that
  // SDL_RWtell reports.
  std::vector<uint8_t> bytes(4096);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw && SDL_SaveBMP_RW(surface, rw, 0) == 0) {
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    seed("bmp_fuzz", name, bytes);
  }
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(surface);
}

}  // namespace

int main(int argc, char** argv) {
  // Any argument count other than one prints the usage and exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds OUTDIR\n");
    return 2;
  }
  outDir = argv[1];

  SaveData settings = defaultSaveData();
  seed("save_data_fuzz", "default", encodeSaveData(settings));
  settings.playHours = 12;
  settings.unlockFlags[3] = 1;
  // The checksum is recomputed after the fields change so that it matches them.
  settings.checksum = saveDataChecksum(settings);
  seed("save_data_fuzz", "played", encodeSaveData(settings));

  int32_t keys[kKeySlots];
  setDefaultKeyConfig(keys);
  seed("key_config_fuzz", "default", encodeKeyConfig(keys));

  ItemSave items;
  seed("owned_items_fuzz", "empty", encodeOwnedItems(items));
  items.wallet[0] = 12345;
  items.ownedItems[2] = {kSoldOut, 3};
  seed("owned_items_fuzz", "bought", encodeOwnedItems(items));

  auto table = std::make_unique<RankTable>();
  seed("ranking_fuzz", "empty", encodeRanking(*table));
  // Board 1 of the first five rows gets descending scores, 100000 down to 96000, with names and
  // dates.
  for (int row = 0; row < 5; ++row) {
    table->rows[row].score[1] = 100000 - row * 1000;
    std::snprintf(table->rows[row].playerName[1], kRankNameBytes, "PL%d", row);
    std::snprintf(table->rows[row].date[1], kRankTextBytes, "2026/12/%02d", row + 1);
  }
  seed("ranking_fuzz", "filled", encodeRanking(*table));

  seed("player_name_fuzz", "plain", std::string("Nanasi"));
  // A name with a leading line break, spaces around it and a second line after it.
  seed("player_name_fuzz", "spaced", std::string("\r\n  ZED  \r\nmore"));
  seed("server_url_fuzz", "local", std::string("http://127.0.0.1:8080/\r\n"));
  seed("window_mode_fuzz", "full", encodeWindowMode(true));
  seed("window_mode_fuzz", "window", encodeWindowMode(false));
  seed("world_board_fuzz", "board",
       std::string("1200000,ACE,2,61,2026/12/01,\n980000,BOB,0,60,2026/11/30,first\n5,X,9,1,,\n"));
  // A script with a comment line, hexadecimal and decimal masks, key names and a trailing comment.
  seed("input_script_fuzz", "script",
       std::string("# start\n0 0\n30 0x10 Z\n45 16 LSHIFT ESC\n60 0x1 # down\n90 0 F12 RETURN\n"));
  // One picture each at 8, 24 and 32 bits a pixel.
  seedBmp("indexed", 8, 0);
  seedBmp("rgb", 24, SDL_PIXELFORMAT_RGB24);
  seedBmp("argb", 32, SDL_PIXELFORMAT_ARGB8888);
  return 0;
}
