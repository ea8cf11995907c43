#pragma once
// The star screen in the process, on the shared screen fixture: opened on a seed or on a saved
// board, with helpers to tap a cell and to compare the pictures with the rules' board.
#include <string>
#include <vector>

#include "games/star/rules/StarGameData.h"
#include "games/star/screen/PopStarScene.h"
#include "tests/support/ScreenFixture.h"

namespace gb::test {

class StarScreenTest : public ScreenFixture {
 protected:
  void OpenStar(std::uint64_t seed = 1, bool continueSaved = false);
  // Saves `rowsTopFirst` (R Y B G P or '.') as the game to continue, then opens the screen.
  void OpenSaved(const std::vector<std::string>& rowsTopFirst, int level = 1, int score = 0,
                 int target = 1000, bool failed = false);

  PopStarScene& Scene() const { return Current<PopStarScene>(); }
  StarManager& Manager() const { return Scene().Manager(); }
  engine::Node* Star(StarCell cell) const;  // the picture of the star in that cell
  void TapCell(StarCell cell);
  engine::Node* PopLayerChild(std::string_view name) const;
  // Every star of the rules has one picture at its cell, and there is no other.
  void ExpectPicturesMatchBoard() const;
};

}  // namespace gb::test
