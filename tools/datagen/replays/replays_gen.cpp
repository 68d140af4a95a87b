// Writes each shipped replay source (sources/replays/*.txt) as the replay
// file of its slot, save/replay_NN.dat: the attract demo in slot 0.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datagen/gen.h"
#include "tools/datagen/replays/replay_source.h"
#include "tools/datagen/text/read_file.h"

namespace fs = std::filesystem;

namespace gen {

// Each source is parsed, checked for a unique slot, encoded and written; any fault throws and
// stops the remaining files.
void generateReplays(const Context& ctx) {
  const fs::path dir = ctx.sources / "replays";
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") sources.push_back(entry.path());
  // With the paths sorted, a slot clash always names the later file of the pair, whatever the
  // host's directory order.
  std::sort(sources.begin(), sources.end());
  fs::create_directories(ctx.root / "save");
  std::set<int> written;
  auto source = std::make_unique<replays::ReplaySource>();  // 216 KB: not on the stack
  for (const fs::path& path : sources) {
    const std::string name = path.filename().string();
    replays::parseReplaySource(readWholeFile(path), name, *source);
    if (!written.insert(source->slot).second) throw std::runtime_error(name + ": a second source for its slot");
    const std::vector<std::uint8_t> bytes = encodeReplay(source->record);
    // Slots are 0..8, so the name always has two digits, e.g. slot 3 becomes replay_03.dat.
    const fs::path out = ctx.root / "save" / ("replay_0" + std::to_string(source->slot) + ".dat");
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so a failed open or write is reported here.
    if (!file) throw std::runtime_error("cannot write " + out.string());
  }
}

}  // namespace gen
