// Compiles every stage map source (sources/maps/map_*.txt) into the game's
// map file of the same name, data/map_*.fmf.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datagen/gen.h"
#include "tools/datagen/maps/map_source.h"
#include "tools/datagen/text/read_file.h"

namespace fs = std::filesystem;

namespace gen {
// The legend is parsed first, so a fault in tiles.txt stops the run before any map is written.
// Only regular files named map_*.txt are compiled, in sorted order, and each becomes a file of the
// same stem: map_03.txt gives data/map_03.fmf.
void generateMaps(const Context& ctx) {
  const fs::path dir = ctx.sources / "maps";
  const maps::Legend legend = maps::parseLegend(readWholeFile(dir / "tiles.txt"), "tiles.txt");
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.starts_with("map_") && name.ends_with(".txt")) sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  fs::create_directories(ctx.root / "data");
  for (const fs::path& source : sources) {
    const std::string name = source.filename().string();
    // A parse fault throws and ends the run, and maps already written stay on disk.
    const maps::MapSource map = maps::parseMapSource(readWholeFile(source), legend, name);
    const std::vector<std::uint8_t> bytes = maps::compileMap(map);
    fs::path out = ctx.root / "data" / source.filename().replace_extension(".fmf");
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The one stream check covers a failed open as well as a failed write.
    if (!file) throw std::runtime_error("cannot write " + out.string());
  }
}

}  // namespace gen
