#pragma once
// What the jump rules tell the screen. Everything the screen draws each frame (bodies, camera,
// the press being held) it reads from JumpManager; these calls mark the moments in between.
#include "games/jump/rules/JumpWorld.h"

namespace gb {

class JumpView {
 public:
  virtual ~JumpView() = default;

  // A new game's world was built (start or restart); the previous one's bodies are gone.
  virtual void GameStarted() = 0;
  virtual void StageSpawned(const StageBox& box) = 0;
  // The piece took off after a press of `heldSeconds`; the head goes back to its standing
  // height over JumpDefs::HeadRiseSeconds.
  virtual void Jumped(double heldSeconds) = 0;
  // A clean landing; `landed` boxes so far (unchanged by a hop on the same box).
  virtual void Landed(int landed, bool newBox) = 0;
  virtual void GameOver(int landed, int best, bool newBest) = 0;
};

}  // namespace gb
