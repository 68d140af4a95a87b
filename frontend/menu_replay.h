// The replay screens: the list of the eight replay slots, for choosing a
// replay to watch (menu_replay_load) or the slot for the run just ended
// (menu_replay_save). Opening either reads every slot, repairing missing and
// damaged ones (each damaged slot is told first).
#pragma once

#include <memory>
#include <string>

#include "frontend/game_menu.h"
#include "records/replay/replay_file.h"

// Shows a notice about a replay file for its frames on an empty screen: line
// k in bitmap font 1 at (16, 16 + 16 k). Nothing when it has no frames.
void showReplayNotice(const ReplayNotice& notice);

// The texts a slot's two lines show. A value a crafted file may hold outside
// the known characters and modes shows as question marks; an empty slot
// reads "EMPTY" and shows nothing else.
struct ReplaySlotLines {
  std::string score;          // "SCORE %10d "
  std::string characterName;  // 8 characters
  std::string date;           // "DATE %04d/%02d/%02d"
  std::string modeName;       // "EASY  " .. "STAGE6"
};
ReplaySlotLines replaySlotLines(const ReplaySummary& summary);

class menu_replay : public game_menu {
 public:
  static constexpr int kItems = 9;  // item 0 leaves; items 1..8 are the slots

  ReplaySlots slots;
  // A notice to show when the scene ends (a slot that could not be read or
  // written), or none.
  ReplayNotice closing_notice;

  // Enters the scene, tells each damaged slot, runs the list until a choice
  // or cancel, then shows the closing notice; the result is the screen's.
  int run() final;

  // Reads the slot list and lays the list out; item 0 is labelled with the
  // screen's way out.
  void set_up();
  // The frame's logic on the input word, and the screen's drawing.
  virtual void update(int bits) = 0;
  virtual void draw() const = 0;

 protected:
  // `scene` names the screen in the trace; `leave` labels item 0.
  menu_replay(const char* scene, const char* leave);
  ~menu_replay() override;
  // The screen under its heading: "REPLAY LOAD" or "REPLAY SAVE".
  void draw_list(const char* heading) const;
  const char* scene_name;
  const char* leave_label;
  // One replay in memory (216 KB: never on the stack).
  std::unique_ptr<ReplayRecord> record;
};
