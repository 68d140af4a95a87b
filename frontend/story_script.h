// Story scripts: reading a script's bytes into lines, the picture lines, the
// rule for picture names, and cutting the display lines into pages. Pure
// functions of their input; the scene (runStoryDemo) does the files.
//
// A display line (a script line wrapped at 50 bytes) is a text line when it
// holds no "#"; "#w" ends the page, "#e" ends the scene (the page gathered so
// far is not shown), "#g" shows the next picture, "#c" hides every picture
// shown so far; other lines with a "#" are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace story {
constexpr int kMaxScriptLines = 512;  // stored script lines
constexpr int kPageLines = 16;
constexpr int kMaxPictures = 128;
constexpr int kMaxShown = 127;
constexpr int kMaxPictureLine = 31;  // bytes of a picture line, ";" included
// Longest picture name: what fits a picture line beside "#g," and ";".
constexpr int kMaxPictureName = kMaxPictureLine - 4;
}  // namespace story

// The stored lines of a script: "//" comments skipped, empty lines kept,
// nothing after a line "EOF", at most 512 lines.
std::vector<std::string> readStoryScript(std::string_view bytes);

// A picture line "#g,NAME,X,Y,..;": the picture's name and the centre it is
// drawn at (X and Y read as atoi does). Nothing for a line longer than 31
// bytes or without the ";" that ends its fields.
struct StoryPictureLine {
  std::string name;
  int x = 0, y = 0;
};
std::optional<StoryPictureLine> parsePictureLine(std::string_view line);

// The game path of a picture name, "up_data02\NAME.bmp"; nothing when the
// name is empty, longer than kMaxPictureName, absolute, names a drive, or
// would climb out of its folder: such a name is never opened.
std::optional<std::string> storyPicturePath(std::string_view name);

// One page: its text lines, where the next page starts, the pictures shown
// (first .. shown - 1 of the picture list), and whether the scene ends here
// instead (at "#e", or when the script has no lines left).
struct StoryPage {
  std::vector<std::string> lines;
  int next = 0;
  int first = 0, shown = 0;
  bool ending = false;
};
// Gathers the page that starts at display line `start`, with the pictures
// shown so far.
StoryPage buildStoryPage(const std::vector<std::string>& display, int start, int first, int shown);
