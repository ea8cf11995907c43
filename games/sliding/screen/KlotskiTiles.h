#pragma once
// The tile pictures on the board: an empty slot per cell under "Cells" and one node per tile
// under "Tiles", laid out by the board size's table, sliding over SlideSeconds. Each tile takes
// its own touches: a press is the tile's touch, the release (or a cancel) its end.
#include <functional>
#include <map>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "games/sliding/rules/KlotskiBoard.h"

namespace gb::klotski {

class KlotskiTiles {
 public:
  KlotskiTiles(engine::Node& cells, engine::Node& tiles) : cells_(cells), tiles_(tiles) {}

  std::function<void(int point)> onPress;
  std::function<void()> onRelease;

  void Build(const KlotskiBoard& board);
  void Slide(int point, KlotskiCell to);

  engine::Node* TileNode(int point) const;
  int Size() const { return size_; }

 private:
  engine::Node& MakeTile(int point, KlotskiCell at);
  void ShowHome(engine::Node& tile, int point, KlotskiCell at) const;

  engine::Node& cells_;
  engine::Node& tiles_;
  int size_ = 0;
  std::map<int, engine::NodeHandle> nodes_;
};

}  // namespace gb::klotski
