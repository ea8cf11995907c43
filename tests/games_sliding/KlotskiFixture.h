#pragma once
// The sliding-tile rules on a virtual clock with a recording view and a memory store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeKlotski.h"
#include "core/Timer.h"
#include "games/sliding/rules/KlotskiManager.h"

namespace gb::test {

class KlotskiFixture : public ::testing::Test {
 protected:
  // A store as the box leaves it after the guide (or before it, with guideDone false).
  void Prepare(bool guideDone) {
    store.SetString("KlotskiGuide", guideDone ? "1" : "0");
    store.SetString("KlotskiLevel", "4");
    for (int n = 3; n <= 8; ++n) store.SetString(KlotskiDefs::TimeKey(n), "0");
  }
  KlotskiManager& Open() {
    manager = std::make_unique<KlotskiManager>(view, store, timer, rng);
    manager->Open();
    return *manager;
  }
  // A saved game of `picture` at `seconds`, continued from the home's question.
  KlotskiManager& Continue(int n, std::string_view picture, double seconds, int moves = 0) {
    KlotskiGameData data;
    const KlotskiBoard board = BoardOf(n, picture);
    for (int v : board.Cells()) data.MapInfo.push_back(v);
    data.MapSize = n;
    data.TotalTime = seconds;
    data.Moves = moves;
    store.SaveGame(data);
    store.SetLoad(true);
    return Open();
  }
  // Frames of 1/60 s: the clock ticks, then the timers run, as on the screen.
  void Frames(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      manager->Tick(1.0 / 60);
      timer.Advance(1.0 / 60);
    }
  }
  // Touch down on a tile, release, and let the slide end.
  void Tap(int point) {
    manager->OntouchStart(point);
    manager->OnTouchEnd();
    Frames(0.15);
  }
  std::string Now() const { return Picture(manager->Board()); }

  RecordingKlotskiView view;
  KlotskiMemoryStore store;
  VirtualTimer timer;
  Rng rng{3};
  std::unique_ptr<KlotskiManager> manager;
};

}  // namespace gb::test
