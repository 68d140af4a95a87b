/*
 * Builds throwaway game folders, runs the game executable in them through a shell command, and
 * reads back what the run left. GameFolder makes a temp root that links the data folders and
 * copies lang.ini. PlayedFolder runs the game once so the save files exist, then overwrites the
 * save data. runGame builds a quoted command line, sends stdout and stderr to files in the root
 * and reads the trace file back. traceOf, sceneNames and stageEnds split each trace line into
 * words to pick out frames, scenes and stage results.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "records/save_data.h"

namespace fs = std::filesystem;

namespace harness {

GameFolder::GameFolder(const std::string& name) {
  // The process id in the name keeps parallel test processes apart, and remove_all clears what an
  // earlier run with the same name left behind.
  root = fs::temp_directory_path() / ("velkaro-test-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(root);
  fs::create_directories(root / "save");
  const fs::path game = VELKARO_GAME_DIR;
  for (const char* folder : {"data", "up_data02", "sound", "lang"})
    if (fs::exists(game / folder)) fs::create_directory_symlink(game / folder, root / folder);
  // lang.ini is copied, not linked, so a test that rewrites it (as PlayedFolder does) leaves the
  // generated game's copy untouched.
  fs::copy_file(game / "save" / "lang.ini", root / "save" / "lang.ini");
}

void GameFolder::ownFolder(const std::string& folder) {
  const fs::path game = fs::path(VELKARO_GAME_DIR) / folder;
  // Removes only the directory link made by the constructor, not the files it points to; each
  // entry is then linked one by one, so deleting one leaves the game's file in place.
  fs::remove(root / folder);
  fs::create_directories(root / folder);
  for (const auto& entry : fs::directory_iterator(game))
    fs::create_symlink(entry.path(), root / folder / entry.path().filename());
}

void writeSaveData(const GameFolder& folder, const SaveData& data) {
  const auto bytes = encodeSaveData(data);
  std::ofstream(folder.save() / "config_v111.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void switchStoryOff(const GameFolder& folder) {
  SaveData d = defaultSaveData();
  d.storyEnabled = 0;
  writeSaveData(folder, d);
}

PlayedFolder::PlayedFolder(const std::string& name, const SaveData& data, const std::string& language)
    : GameFolder(name) {
  if (!language.empty()) std::ofstream(save() / "lang.ini", std::ios::binary | std::ios::trunc) << language << "\r\n";
  // This first run creates the save files; the save data is written after it, so `data` replaces
  // whatever that run stored.
  const auto first = runGame(*this, {"--frames", "700"});
  EXPECT_EQ(first.exitCode, 0) << first.stderrText;
  writeSaveData(*this, data);
}

SaveData PlayedFolder::storyOffSaveData() {
  SaveData d = defaultSaveData();
  d.storyEnabled = 0;
  return d;
}

GameFolder::~GameFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when the folder is already gone.
  fs::remove_all(root, ec);
}

namespace {

std::string quote(const std::string& s) {
  std::string out = "'";
  // Each embedded quote becomes '\'' (close, escaped quote, reopen), so the shell passes the text
  // unchanged: it's becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> readLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

RunResult runGame(const GameFolder& folder, const std::vector<std::string>& args, const std::string& inputScript,
                  const std::string& game, bool drawEveryFrame) {
  const fs::path tracePath = folder.root / "trace.txt";
  const fs::path errPath = folder.root / "stderr.txt";
  const fs::path outPath = folder.root / "stdout.txt";
  // Without this, a run that writes no trace would hand back the previous run's lines.
  fs::remove(tracePath);
  std::string cmd = quote(game) + " --headless --root " + quote(folder.root.string()) + " --trace " +
                    quote(tracePath.string());
  if (!drawEveryFrame) cmd += " --draw-shots-only";
  if (!inputScript.empty()) {
    const fs::path inputPath = folder.root / "input.txt";
    std::ofstream(inputPath) << inputScript;
    cmd += " --input " + quote(inputPath.string());
  }
  for (const std::string& a : args) cmd += " " + quote(a);
  // Standard input comes from /dev/null, so the game can never wait on the terminal.
  cmd += " 2>" + quote(errPath.string()) + " >" + quote(outPath.string()) + " </dev/null";
  RunResult r;
  const int status = std::system(cmd.c_str());
  // A run ended by a signal, rather than a normal exit, reports -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.trace = readLines(tracePath);
  r.stderrText = readText(errPath);
  r.stdoutText = readText(outPath);
  return r;
}

std::vector<std::string> traceOf(const RunResult& r, const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& line : r.trace) {
    std::istringstream in(line);
    std::string frame, scene;
    in >> frame >> scene;
    if (scene == name) out.push_back(line);
  }
  return out;
}

int frameOf(const std::string& traceLine) { return std::stoi(traceLine); }

fs::path shotFolder(const std::string& topic) {
  // The game runs from <build>/game/, so the build folder is two levels up.
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / topic;
  fs::create_directories(folder);
  return folder;
}

std::vector<std::string> shotArgs(const std::string& topic, const std::vector<std::pair<int, std::string>>& pictures) {
  std::vector<std::string> args;
  for (const auto& [frame, name] : pictures) {
    const fs::path file = shotFolder(topic) / (name + ".bmp");
    fs::remove(file);
    args.insert(args.end(), {"--shot", std::to_string(frame) + ":" + file.string()});
  }
  return args;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> sceneNames(const RunResult& r) {
  std::vector<std::string> out;
  for (const std::string& line : r.trace) {
    std::istringstream in(line);
    std::string first, second;
    in >> first >> second;
    // Exit lines are named by their first word: "1200 title" gives "title", while a line starting
    // with "exit" gives "exit".
    if (second != "music" && second != "talk") out.push_back(first == "exit" ? first : second);
  }
  return out;
}

std::string bmpRegion(const fs::path& bmp, int x0, int y0, int x1, int y1) {
  constexpr int kWidth = 640, kHeight = 480;
  constexpr size_t kHeader = 54, kRowBytes = 3 * kWidth;
  const std::string bytes = readFile(bmp);
  // Only the size is checked: a file too short for 640 x 480 at three bytes a pixel gives "".
  if (bytes.size() < kHeader + kRowBytes * kHeight) return "";
  std::string out;
  for (int y = y0; y < y1; ++y) {
    // Rows are 1920 bytes with no padding, and the first one stored is the bottom row, so y = 0
    // reads at 54 + 1920 * 479.
    const size_t row = kHeader + kRowBytes * static_cast<size_t>(kHeight - 1 - y);  // stored bottom-up
    out += bytes.substr(row + 3 * static_cast<size_t>(x0), 3 * static_cast<size_t>(x1 - x0));
  }
  return out;
}

std::vector<StageEnd> stageEnds(const RunResult& r) {
  std::vector<StageEnd> out;
  for (const std::string& line : traceOf(r, "stageEnd")) {
    StageEnd e;
    std::istringstream in(line);
    std::string name;
    in >> e.frame >> name >> e.id >> e.state >> e.score >> e.lives;
    out.push_back(e);
  }
  return out;
}

StageEnd onlyStageEnd(const RunResult& r) {
  const auto ends = stageEnds(r);
  EXPECT_EQ(ends.size(), 1u);
  // With no stage end the result is all -1, after the failed expectation above.
  return ends.empty() ? StageEnd{} : ends[0];
}

}  // namespace harness
