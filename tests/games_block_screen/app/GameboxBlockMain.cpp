// The real gamebox with the block puzzle's screen registered, for the end-to-end tests: the
// program's own main, run after one extra registration.
#include "games/block/screen/StartupScene.h"

#define main GameboxMain
#include "app/main.cpp"
#undef main

int main(int argc, char** argv) {
  engine::MainScenes().Register("Startup", gb::block::MakeStartupScene);
  return GameboxMain(argc, argv);
}
