#pragma once
// How the block puzzle's windows come in: the panel grows from 0.8 with a slight overshoot while
// its backdrop fades in.
namespace engine {
class Node;
}

namespace gb::block {

// `window` is the window's root; its children "Mask" (backdrop) and "Panel" move, when present.
void PlayWindowIn(engine::Node& window);

}  // namespace gb::block
