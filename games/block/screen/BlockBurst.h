#pragma once
// The burst of a block that clears: its colour's sparks fly apart and fade.
#include <string_view>

namespace engine {
class Node;
}

namespace gb::block {

// Adds the burst of colour `blockId` (template "Block/<colour>" of module "Tetris") under
// `block` and plays it; the burst goes with the block.
void PlayBurst(engine::Node& block, std::string_view blockId);

}  // namespace gb::block
