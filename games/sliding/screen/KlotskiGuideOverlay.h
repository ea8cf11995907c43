#pragma once
// The guide overlay over the board: a highlight rectangle, a pointing hand and a tip, placed from
// one step of the guide data ("Klotski" entry of GameGuide). Positions are the board's own.
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace gb::klotski {

class KlotskiGuideOverlay {
 public:
  explicit KlotskiGuideOverlay(engine::Node& layer) : layer_(layer) {}

  void Show(int step);
  void Hide();
  engine::Node* Current() const { return shown_.Get(); }

 private:
  engine::Node& layer_;
  engine::NodeHandle shown_;
};

}  // namespace gb::klotski
