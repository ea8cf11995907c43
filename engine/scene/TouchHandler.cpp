/*
 * Default touch behaviour: one flag answers for every point, and the events do nothing until
 * overridden.
 */
#include "engine/scene/TouchHandler.h"

namespace engine {

bool TouchHandler::PassesThrough(Vec2) const {
  return passThrough_;
}

void TouchHandler::OnPress(const TouchEvent&) {}
void TouchHandler::OnMove(const TouchEvent&) {}
void TouchHandler::OnRelease(const TouchEvent&) {}
void TouchHandler::OnCancel() {}

}  // namespace engine
