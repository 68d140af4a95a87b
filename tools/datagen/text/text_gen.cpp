// Writes every text file of the game folder: the language folder's lists,
// scripts, talk tables and manual, the product list, the version file and
// save/lang.ini. Sources live under sources/text/ in the same layout as the
// game folder, as UTF-8 with LF; each becomes CP932 with CR LF.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datagen/gen.h"
#include "tools/datagen/text/encoding.h"
#include "tools/datagen/text/read_file.h"

namespace fs = std::filesystem;

namespace gen {
namespace {

void writeWhole(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void generateTexts(const Context& ctx) {
  const fs::path top = ctx.sources / "text";
  // Sorted, so the order of writing (and any error reported) never depends
  // on the host's directory order.
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(top))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& source : files) {
    const fs::path rel = source.lexically_relative(top);
    writeWhole(ctx.root / rel, toCrLf(utf8ToCp932(readWholeFile(source), rel.string())));
  }
}

}  // namespace gen
