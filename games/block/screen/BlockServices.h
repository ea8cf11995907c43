#pragma once
// The box's services as the block puzzle's units see them: those of the game scene their node
// lives in. The block's units are opened by path by the UI manager, so they find the services
// through their node instead of being handed them.
#include "games/block/screen/CookieBlockStore.h"
#include "shell/GameServices.h"

namespace engine {
class Node;
}

namespace gb::block {

// The services of the scene holding `node`; a do-nothing set (and a log line) when the node is in
// no game scene.
GameServices& ServicesOf(const engine::Node& node);
// The block puzzle's stored values as a unit under `node` reaches them: the key store, the saved
// game and the purse of the scene's services.
CookieBlockStore StoreOf(const engine::Node& node);

}  // namespace gb::block
