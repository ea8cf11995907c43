#pragma once
// "Something visible changed": node and component setters bump it, the frame loop consumes it and
// may skip drawing (and sleep) while nothing changed.
#include <cstdint>

namespace engine {

void MarkRedraw();
// True when anything was marked since the last call; clears the mark.
bool ConsumeRedraw();
// True when anything was marked since the last ConsumeRedraw (the mark stays).
bool RedrawPending();
// Grows by one per mark; lets a test see that a setter marked without consuming.
std::uint64_t RedrawCount();

}  // namespace engine
