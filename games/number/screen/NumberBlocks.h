#pragma once
// The block pictures of the number game: one node per block under the screen's "Blocks" layer,
// placed on the cells of NumberLayout, with their moves, merges, pops and grey. Every animation is
// owned by its block's node, so clearing the board drops whatever still runs.
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "engine/time/Action.h"
#include "engine/time/TweenManager.h"
#include "games/number/rules/NumberBoard.h"

namespace gb {

class NumberBlocks {
 public:
  explicit NumberBlocks(engine::Node& layer) : layer_(layer) {}

  void Create(BlockId id, NumberCell at, int point, bool isCoin);
  void CreateWaiting(BlockId id, int col, int point);
  void Aim(BlockId id, int col);
  void Move(BlockId id, NumberCell to, double seconds, bool trail);
  void JoinAndVanish(BlockId waiting, BlockId into, int newPoint);
  void SetValue(BlockId id, int point);
  void Absorb(BlockId id, NumberCell into);
  void Upgrade(BlockId id, int point);
  void Remove(BlockId id);
  void Grey(BlockId id);
  void Clear();

  engine::Node* NodeOf(BlockId id) const;
  std::size_t Count() const { return blocks_.size(); }

 private:
  engine::Node& Make(BlockId id, engine::Vec2 at, int point, bool isCoin);
  static void ShowValue(engine::Node& block, int point);
  // Starts the block's move, cutting short the one it was making (an aim still gliding when the
  // shot starts must not pull the block back to the launcher).
  void RunMove(BlockId id, engine::Node& block, engine::ActionPtr move);

  engine::Node& layer_;
  std::unordered_map<BlockId, engine::NodeHandle> blocks_;
  std::unordered_map<BlockId, engine::TweenId> moves_;
};

}  // namespace gb
