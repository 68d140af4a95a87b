// What a stage is made of: its sheets and map, its camera, its music and the
// rule that steers its scroll layers. Each stage writes its own row in its
// folder under stages/; the stage set-up reads it through stageInfoFor.
#pragma once

// Chooses the target speed of scroll layer `layer` (0..2) for this frame from
// the stage's state; may also move or stop the layer.
using ScrollRule = void (*)(int layer);

struct StageInfo {
  int stageId;
  const char* tileSheet;
  const char* mapFile;
  int baseSpeed[3];  // of the three scroll layers, position units per frame
  int cameraLayer;   // the layer the enemies ride on
  int musicEntry;    // the stage's music in the music table
  ScrollRule scrollRule;
  bool animatedWater;     // the lower tile layers' water tiles shimmer
  const char* bossMusic;  // the stage's own boss music file, or nullptr
};
