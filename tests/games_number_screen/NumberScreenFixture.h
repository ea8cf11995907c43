#pragma once
// The number screen in the test process, on the shared screen fixture: the guide done, a purse,
// optionally a saved game to continue, and helpers that read the board off the screen.
#include <string>
#include <vector>

#include "games/number/rules/NumberGameData.h"
#include "games/number/screen/NumberLayout.h"
#include "games/number/screen/NumberScene.h"
#include "tests/support/ScreenFixture.h"

namespace gb::test {

class NumberScreenTest : public ScreenFixture {
 protected:
  void OpenNumber(std::uint64_t seed = 1, int coins = 1000, const NumberGameData* saved = nullptr,
                  bool firstGame = false);
  NumberScene& Scene() const { return Current<NumberScene>(); }
  NumberManager& Manager() const { return Scene().Manager(); }
  // Press and release over a column, just below the board (the launcher row).
  void TapColumn(int col);
  // Every block of the rules has its picture at its cell showing its value; nothing else is left.
  void ExpectPicturesMatchBoard() const;
  static engine::Vec2 Launcher(int col) { return NumberLayout::CellCentre(7, col); }
};

}  // namespace gb::test
