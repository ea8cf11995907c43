#pragma once
// The star pictures on the board: one node per star under the board's "Stars" layer, with its
// colour picture, its colour-blind symbol, and its markers (about to pop, chosen for the colour
// change, previewed under the pointer). Falls, slides, drops and shuffles are tweens of the group
// "allTween", the hint's pulse of the group "scale"; every tween belongs to its star's node.
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "games/star/rules/StarBoard.h"

namespace gb {

class StarPieces {
 public:
  StarPieces(engine::Node& layer, engine::Node& effects) : layer_(layer), effects_(effects) {}

  void Drop(StarId id, StarColor color, StarCell cell, double delay);
  void Place(StarId id, StarColor color, StarCell cell);
  void Mark(StarId id);
  void Pop(StarId id, StarColor color, StarCell cell);
  void Fall(StarId id, StarCell to, double seconds);
  void Slide(StarId id, StarCell to, double seconds);
  void Shuffle(StarId id, StarCell to);
  void Recolour(StarId id, StarColor color);
  void Remove(StarId id);
  void Select(StarId id);  // 0: none
  void Hint(const std::vector<StarId>& group);
  void StopHint();
  void Blink(const std::vector<StarId>& stars);
  void Preview(const std::vector<StarId>& group);
  void Clear();
  void SetSymbols(bool shown);

  engine::Node* StarNode(StarId id) const;
  std::size_t Count() const { return stars_.size(); }

 private:
  struct Piece {
    engine::NodeHandle node;
    StarColor color;
  };
  engine::Node& Make(StarId id, StarColor color, StarCell cell);
  void ShowColor(engine::Node& star, StarColor color) const;
  void Burst(StarColor color, StarCell cell);

  engine::Node& layer_;
  engine::Node& effects_;
  std::unordered_map<StarId, Piece> stars_;
  std::vector<StarId> previewed_;
  std::vector<StarId> hinted_;
  bool symbols_ = false;
};

}  // namespace gb
