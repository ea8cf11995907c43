/*
 * Counts redraw marks against the count last consumed, so several marks before one ConsumeRedraw
 * report a single change.
 */
#include "engine/scene/Redraw.h"

namespace engine {
namespace {

std::uint64_t gMarks = 0;
std::uint64_t gConsumed = 0;

}  // namespace

void MarkRedraw() {
  ++gMarks;
}

bool ConsumeRedraw() {
  bool changed = gMarks != gConsumed;
  gConsumed = gMarks;
  return changed;
}

bool RedrawPending() {
  return gMarks != gConsumed;
}

std::uint64_t RedrawCount() {
  return gMarks;
}

}  // namespace engine
