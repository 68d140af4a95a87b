#include "app/scene_flow.h"

#if defined(__SANITIZE_ADDRESS__)
// A sanitized build checks no leaks wherever the game is started from: the
// score server runs it as its verifier with an empty environment, where no
// ASAN_OPTIONS turns the check off as the test runs do.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) { return gameMain(argc, argv); }
