/*
 * Keeps one process-wide atomic flag, initially false, where the latest call wins.
 */
#include "engine/base/KeepAwake.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> keptAwake{false};

}  // namespace

void KeepDisplayAwake(bool awake) {
  keptAwake = awake;
}

bool DisplayKeptAwake() {
  return keptAwake;
}

}  // namespace engine
