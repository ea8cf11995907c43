#pragma once
// Coin pictures for the coin flights, made once and used again: a flight takes one, sends it to
// the coin counter and gives it back on arrival.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
}

namespace gb::block {

class CoinPool {
 public:
  // Coins are made under `layer`, `size` design units large.
  void SetLayer(engine::Node* layer, engine::Vec2 size = {67, 69});
  // An active coin at `at` (in the layer's space); null without a layer.
  engine::Node* Take(engine::Vec2 at);
  void Give(engine::Node* coin);
  std::size_t Made() const { return made_; }

 private:
  engine::NodeHandle layer_;
  engine::Vec2 size_{67, 69};
  std::vector<engine::NodeHandle> free_;
  std::size_t made_ = 0;
};

}  // namespace gb::block
