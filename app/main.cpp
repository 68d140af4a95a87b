#include "app/scene_flow.h"

int main(int argc, char** argv) { return gameMain(argc, argv); }
