// The scenes the title opens as sub-scenes, and the attract demo. Scenes that
// are not built yet stand in (frontend/stand_ins/): each opens, traces its
// name and returns; their real versions replace those files one by one.
#pragma once

// The shop (shopLoop).
int runShopScene();
// The replay list (menu_replay_load): 2 when a replay was loaded into the run
// state for playing, anything else to stay on the title.
int runReplayLoadScene();
// The configuration (menu_config).
int runConfigScene();
// The game data (menu_game_data).
int runGameDataScene();
// The rankings (menu_ranking).
int runRankingScene();
// The manual (menu_manual).
int runManualScene();

// The attract demo: loads replay slot 0 into the run state (score 0, the
// replay's character, difficulty, equipment, takeover count and input log),
// unchecked, and marks the run as the demo (any key ends it). A missing or
// damaged slot 0 is told and its empty run is loaded: the title ends with
// result 2 all the same.
void loadAttractDemo();
