/*
 * Owns the process-wide bridge and builds a BoxBridge when Inst() finds none, which is the case at
 * first use and after Set was given null.
 */
#include "games/block/screen/BlockBridge.h"

#include "games/block/screen/BoxBridge.h"

namespace gb::block {
namespace {

std::unique_ptr<BlockBridge>& Current() {
  static std::unique_ptr<BlockBridge> bridge;
  return bridge;
}

}  // namespace

BlockBridge& BlockBridge::Inst() {
  auto& bridge = Current();
  if (!bridge) bridge = std::make_unique<BoxBridge>();
  return *bridge;
}

// Destroys the bridge held before, so a reference kept from an earlier Inst() must not be used
// afterwards.
void BlockBridge::Set(std::unique_ptr<BlockBridge> bridge) {
  Current() = std::move(bridge);
}

}  // namespace gb::block
