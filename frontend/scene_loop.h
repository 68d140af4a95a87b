// The frame loop every menu scene runs until it is done: the frame's logic
// on the input word, the drawing, then the frame end.
#pragma once

#include "platform/frame_end.h"
#include "platform/platform.h"

template <typename Scene>
void runSceneFrames(Scene& scene) {
  while (!scene.done) {
    scene.update(plat::rawInput());
    scene.draw();
    frameEnd();
  }
}
