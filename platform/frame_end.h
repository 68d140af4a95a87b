// The end of every frame of every scene: frame-rate window, the two ways of
// closing the program, presenting the picture and the 17 ms pace.
#pragma once

extern int lastFrameMs;       // millisecond counter at the end of the previous frame
extern int fpsWindowStartMs;  // start of the current frame-rate window
extern int fpsFrameCounter;   // frames counted in the current window
extern int fpsShown;          // frames of the last completed window (> 1000 ms)

namespace plat {

constexpr int kFrameMs = 17;

// Milliseconds still to wait at time now for the frame that began after
// lastFrameMs (0 once kFrameMs have passed).
constexpr int frameWaitMs(int now, int lastFrame) {
  int elapsed = now - lastFrame;
  return elapsed >= kFrameMs ? 0 : kFrameMs - elapsed;
}

// Counts a frame at time now; closes the window once more than 1000 ms
// have passed since it began.
void countFrame(int now, int& windowStartMs, int& frameCounter, int& shown);

}  // namespace plat

void frameEnd();
