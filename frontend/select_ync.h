// The yes/no confirmation before a reset that cannot be undone: the game
// data's (from the game data menu) or the ranking's scores (from the ranking
// menu). The question and the rows' descriptions come from the question's
// list file, its heading is a fixed label.
#pragma once

#include "frontend/game_menu.h"

// What a yes/no asks about: its list file (descriptions of "Yes", "No", an
// unused line and the question) and its heading.
struct YesNoQuestion {
  const char* listFile;
  const char* heading;
};
extern const YesNoQuestion kGameDataResetQuestion;
extern const YesNoQuestion kScoreResetQuestion;

class select_ync : public game_menu {
 public:
  explicit select_ync(const YesNoQuestion& question = kGameDataResetQuestion) : question_(question) {}

  // 0 = yes, 1 = no (also on cancel). Writes the save data before returning.
  int run() override;

  void set_up();
  void update(int bits);
  void draw();

 private:
  YesNoQuestion question_;
};
