/*
 * Hands out coin nodes, reusing returned ones before creating more under the layer. Returned coins
 * stay in the scene, inactive, and are tracked by handle.
 */
#include "games/block/screen/CoinPool.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "games/block/screen/BlockLook.h"

namespace gb::block {

void CoinPool::SetLayer(engine::Node* layer, engine::Vec2 size) {
  layer_ = layer != nullptr ? layer->Handle() : engine::NodeHandle{};
  size_ = size;
  // Coins waiting under the former layer are no longer handed out; they are not destroyed here.
  free_.clear();
}

engine::Node* CoinPool::Take(engine::Vec2 at) {
  engine::Node* coin = nullptr;
  // Handles whose node has gone are discarded until a live coin turns up or the list is empty.
  while (!free_.empty() && coin == nullptr) {
    coin = free_.back().Get();
    free_.pop_back();
  }
  if (coin == nullptr) {
    engine::Node* layer = layer_.Get();
    if (layer == nullptr) return nullptr;
    coin = layer->CreateChild("Coin");
    coin->SetSize(size_);
    coin->Add<engine::Sprite>("BuildOut/Common/Sprites/UI/coin");
    ++made_;
  }
  // A flight may have moved, shrunk or faded the coin, so its whole look is reset.
  coin->SetPosition(at);
  coin->SetScale(1.0f);
  coin->SetOpacity(1.0f);
  coin->SetActive(true);
  return coin;
}

// Call once per taken coin: a coin listed twice could serve two flights at once.
void CoinPool::Give(engine::Node* coin) {
  if (coin == nullptr) return;
  coin->SetActive(false);
  free_.push_back(coin->Handle());
}

}  // namespace gb::block
