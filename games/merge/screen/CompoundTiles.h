#pragma once
// The tile pictures on the board: one node per tile, placed on the 168-unit grid under the board's
// "Tiles" node, with the slide, merge pop and spawn animations (a move's new tile pops in when the
// move's slides end). Every animation is owned by its
// tile's node, so clearing the board drops whatever was still running.
#include <cstddef>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "engine/time/TweenManager.h"
#include "games/merge/rules/BlockNumber.h"
#include "games/merge/rules/CompoundBoard.h"

namespace gb {

class CompoundTiles {
 public:
  explicit CompoundTiles(engine::Node& layer) : layer_(layer) {}

  void Spawn(TileId id, int num, Cell at);
  void Slide(TileId id, Cell to);
  void Merge(TileId moving, TileId into, int newNum);
  void Grey(TileId id);
  void Clear();

  // The node of a tile still on the board (not one sliding away to merge), or null.
  engine::Node* TileNode(TileId id) const;
  std::size_t Count() const { return tiles_.size(); }

 private:
  struct Tile {
    engine::NodeHandle node;
    Cell cell;
    engine::TweenId pop = 0;  // the pending merge pop, replaced when the tile merges again
  };

  static void ShowValue(engine::Node& tile, int num);
  engine::Node& MakeTileNode(TileId id, int num, Cell at);

  engine::Node& layer_;
  std::unordered_map<TileId, Tile> tiles_;
  bool slidesRunning_ = false;  // a move's slides started; the move's new tile waits for them
};

}  // namespace gb
