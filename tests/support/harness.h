// Runs the real game executable headless on the generated data, in a game
// folder of its own (the data folders linked, a fresh save folder), and
// collects what the run left: exit code, trace lines, screenshots, saves.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "records/save_data.h"

namespace harness {

struct GameFolder {
  // A new folder under the test temp dir with data/, up_data02/, sound/ and
  // lang/ linked to the generated game and save/ holding only lang.ini.
  explicit GameFolder(const std::string& name);
  ~GameFolder();
  // Makes `folder` a real folder of links to each generated file, so that a
  // test can delete or replace single files.
  void ownFolder(const std::string& folder);
  std::filesystem::path root;
  std::filesystem::path save() const { return root / "save"; }
};

// Writes `data` as the folder's save data (the configuration file).
void writeSaveData(const GameFolder& folder, const SaveData& data);

// Writes save data with the story scenes switched off (the other settings
// their defaults), so that a new game goes straight from the character
// select into stage 1 and no talk balloon holds the stage.
void switchStoryOff(const GameFolder& folder);

struct RunResult {
  int exitCode = -1;
  std::vector<std::string> trace;  // lines of the --trace file
  std::string stderrText;
  std::string stdoutText;
};

// Runs the game with --headless --root <folder> --trace <file> and the given
// extra arguments; `inputScript`, when not empty, is written to a file and
// passed with --input. `game` is the executable (another build's may be given).
// Only the frames that --shot saves are drawn (--draw-shots-only) unless
// `drawEveryFrame` asks for every picture.
RunResult runGame(const GameFolder& folder, const std::vector<std::string>& args, const std::string& inputScript = "",
                  const std::string& game = VELKARO_GAME_BIN, bool drawEveryFrame = false);

// The trace lines whose scene name (second word) is `name`.
std::vector<std::string> traceOf(const RunResult& r, const std::string& name);
// The scene names of the trace in order ("exit" last), without the music and
// the talk balloons.
std::vector<std::string> sceneNames(const RunResult& r);
// The frame of a trace line (its first word).
int frameOf(const std::string& traceLine);

// The modes a new game can be started in from the title: the mode select's
// cursor starts on Normal, Easy is one step left of it.
enum class StartMode { kNormal, kEasy };
// The title-to-stage navigation of the play tests: decides on the title's
// first item, the mode select's mode and the character select's first
// character, each a fresh press at frame ends 600, 700 and 800 (let go 10
// frames later; Easy is reached with Left at 650). With the story off, stage 1
// is drawn from frame end 801 and its world's first frame is frame end
// kNewGameWorldStart.
inline std::string newGameScript(StartMode mode = StartMode::kNormal) {
  std::string s = "0 0\n600 16\n610 0\n";
  if (mode == StartMode::kEasy) s += "650 2\n660 0\n";
  return s + "700 16\n710 0\n800 16\n810 0\n";
}
inline const std::string kNewGameScript = newGameScript();
constexpr int kNewGameWorldStart = 861;

// The folder <build>/shots/<topic>/ (created if missing) where scripted runs
// leave their pictures for a reviewer.
std::filesystem::path shotFolder(const std::string& topic);
// --shot arguments for the pictures `frame -> name`: each is kept as
// <name>.bmp in shotFolder(topic), an older picture of the name removed first.
std::vector<std::string> shotArgs(const std::string& topic, const std::vector<std::pair<int, std::string>>& pictures);
// A file's bytes ("" when it cannot be read).
std::string readFile(const std::filesystem::path& path);
// The pixels of the rectangle [x0, x1) x [y0, y1) of a 640 x 480 picture the
// game saved (24-bit BMP), three bytes each, top row first ("" when the file
// is not such a picture).
std::string bmpRegion(const std::filesystem::path& bmp, int x0, int y0, int x1, int y1);

// The trace line of a stage's end: "FRAME stageEnd ID STAGESTATE SCORE LIVES".
struct StageEnd {
  int frame = -1, id = -1, state = -1, score = -1, lives = -1;
  bool operator==(const StageEnd&) const = default;
};
// The run's stage ends, in order.
std::vector<StageEnd> stageEnds(const RunResult& r);
// The run's one stage end (a test failure unless there is exactly one).
StageEnd onlyStageEnd(const RunResult& r);

// A game folder whose save files all exist (a first start made them, with
// their notices), holding `data` as its save data and, when `language` is
// given, that language folder: the title is up by frame 90.
struct PlayedFolder : GameFolder {
  explicit PlayedFolder(const std::string& name, const SaveData& data = storyOffSaveData(),
                        const std::string& language = "");
  // The default save data with the story off, so that a new game goes
  // straight into the stage.
  static SaveData storyOffSaveData();
};
// The frame from which the title of a PlayedFolder surely takes input.
constexpr int kPlayedTitleReady = 110;

// Scripted input built tap by tap: a press held two frames, then two frames
// with nothing held, so that every menu sees one press.
class TapScript {
 public:
  explicit TapScript(int start = kPlayedTitleReady) : frame_(start) {}
  TapScript& tap(int word, int times = 1, const std::string& keys = "") {
    for (int i = 0; i < times; ++i) {
      line(frame_, word, keys);
      line(frame_ + 2, 0, "");
      frame_ += 4;
    }
    return *this;
  }
  TapScript& keys(const std::string& keys) { return tap(0, 1, keys); }
  // Esc on the keyboard: its bit in the input word and the key itself.
  TapScript& esc() { return tap(kEscWord, 1, "ESC"); }
  TapScript& hold(int word, int frames) {
    line(frame_, word, "");
    line(frame_ + frames, 0, "");
    frame_ += frames + 2;
    return *this;
  }
  TapScript& wait(int frames) {
    frame_ += frames;
    return *this;
  }
  // Down `row` times from the top, then OK (the default buttons).
  TapScript& choose(int row) { return tap(kDownWord, row).tap(kOkWord); }
  int now() const { return frame_; }
  const std::string& text() const { return text_; }

 private:
  static constexpr int kDownWord = 1, kOkWord = 16, kEscWord = 4096;
  void line(int frame, int word, const std::string& keys) {
    text_ += std::to_string(frame) + " " + std::to_string(word) + (keys.empty() ? "" : " " + keys) + "\n";
  }
  int frame_;
  std::string text_ = "0 0\n";
};

// Builds an input script from presses: each press holds its word (and keys)
// for one frame end, then lets go; a hold keeps it until the next line.
class Script {
 public:
  Script& press(int frame, int word, const std::string& keys = "") {
    line(frame, word, keys);
    return line(frame + 1, 0);
  }
  Script& hold(int frame, int word, const std::string& keys = "") { return line(frame, word, keys); }
  // `count` presses of `word` ten frame ends apart from `frame`.
  Script& presses(int frame, int word, int count) {
    for (int k = 0; k < count; ++k) press(frame + 10 * k, word);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  Script& line(int frame, int word, const std::string& keys = "") {
    text_ += std::to_string(frame) + " " + std::to_string(word) + (keys.empty() ? "" : " " + keys) + "\n";
    return *this;
  }
  std::string text_ = "0 0\n";
};

}  // namespace harness
