#include "core/App.h"

#include "core/ModuleDefs.h"

namespace gb {

App& App::Inst() {
  static App* app = new App();  // survives every scene change, and exit
  return *app;
}

void App::InitGame() {
  DragOffetY = 160;
  isInitGame = true;
  if (ShowGamePage) ShowGamePage();
  if (StopSound) {
    StopSound("firework");
    StopSound("HomeBG");
  }
  if (PlaySound) PlaySound("tetrisBg", true, ModuleDefs::Tetris);
}

}  // namespace gb
