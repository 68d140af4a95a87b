// The stand-in data generator: writes a complete game folder (data/,
// up_data02/, sound/, lang/, save/) from the sources in tools/datagen/sources.
// Output is deterministic: the same sources give the same bytes.
#pragma once

#include <filesystem>
#include <string>

namespace gen {

struct Context {
  std::filesystem::path root;     // the game folder being written
  std::filesystem::path sources;  // tools/datagen/sources
  std::filesystem::path review;   // where review sheets go; empty = none
};

void generateArt(const Context& ctx);      // sprite sheets, pictures, bitmap fonts
void generateAudio(const Context& ctx);    // sound effects (WAV) and music (Ogg Vorbis)
void generateTexts(const Context& ctx);    // language folder, manual, product list, version, lang.ini
void generateMaps(const Context& ctx);     // stage map files
void generateReplays(const Context& ctx);  // shipped replays: the title's attract demo
// Packs data/, up_data02/, sound/ and lang/ of ctx.root into <folder>.dat,
// AES-256 encrypted with the archive key; the same files give the same bytes.
void packFolders(const Context& ctx);
// The game's icon: the window's own (data/icon.bmp in the game folder), and
// PNGs for the desktop's icon theme, FOLDER/hicolor/NxN/apps/NAME.png.
void generateWindowIcon(const Context& ctx);
void writeThemeIcons(const std::filesystem::path& folder, const std::string& name);
// Writes into ctx.review one PNG per sheet of the art found in ctx.root,
// each cut cell outlined and labelled with its table row and column.
void writeReviewSheets(const Context& ctx);

}  // namespace gen
