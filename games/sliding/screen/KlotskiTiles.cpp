#include "games/sliding/screen/KlotskiTiles.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/DragArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "games/sliding/rules/KlotskiDefs.h"

namespace gb::klotski {
namespace {

// The number's size before the board size's label scale: big enough to read on a 3 x 3,
// still two digits inside an 8 x 8 cell.
constexpr float kNumberSize = 120.0f;
// The lower part of the tile picture is its shade; the number sits on the face above it.
constexpr float kNumberLift = 0.02f;

void DestroyChildren(engine::Node& parent) {
  std::vector<engine::Node*> all;
  for (const auto& child : parent.Children()) all.push_back(child.get());
  for (engine::Node* child : all) child->Destroy();
}

}  // namespace

void KlotskiTiles::Build(const KlotskiBoard& board) {
  DestroyChildren(cells_);
  DestroyChildren(tiles_);
  nodes_.clear();
  size_ = board.Size();
  const auto info = KlotskiDefs::MapInfo(size_);
  if (!info) return;
  const float side = static_cast<float>(info->Size);
  for (int col = 0; col < size_; ++col) {
    for (int row = 0; row < size_; ++row) {
      engine::Node& slot =
          *cells_.CreateChild("Cell_" + std::to_string(row) + "_" + std::to_string(col));
      slot.SetPosition(KlotskiDefs::CellPosition(size_, row, col));
      slot.SetSize({side, side});
      slot.Add<engine::RoundedRect>(engine::Color{255, 255, 255, 18}, 12.0f);
      const int point = board.At(row, col);
      if (point != KlotskiBoard::Hole) MakeTile(point, {row, col});
    }
  }
}

engine::Node& KlotskiTiles::MakeTile(int point, KlotskiCell at) {
  const auto info = KlotskiDefs::MapInfo(size_);
  const float side = static_cast<float>(info->Size);
  engine::Node& tile = *tiles_.CreateChild("Tile" + std::to_string(point));
  tile.SetPosition(KlotskiDefs::CellPosition(size_, at.Row, at.Col));
  tile.SetSize({side, side});
  engine::Node& face = *tile.CreateChild("Face");
  face.SetSize({side, side});
  face.Add<engine::Sprite>();
  engine::Node& num = *tile.CreateChild("PointTxt");
  num.SetPosition({0, side * kNumberLift});
  num.SetSize({side, side * 0.9f});
  auto& label = num.Add<engine::Label>(std::to_string(point), kNumberSize * info->labelScale,
                                       engine::Color{255, 255, 255, 255});
  label.SetBold(true);
  ShowHome(tile, point, at);
  auto& touch = tile.Add<engine::DragArea>();
  touch.onPress = [this, point](const engine::TouchEvent&) {
    if (onPress) onPress(point);
  };
  touch.onRelease = [this](const engine::TouchEvent&) {
    if (onRelease) onRelease();
  };
  touch.onCancel = [this] {
    if (onRelease) onRelease();
  };
  nodes_[point] = tile.Handle();
  return tile;
}

// A tile on its own cell wears the warm face, so the player sees what is already in place.
void KlotskiTiles::ShowHome(engine::Node& tile, int point, KlotskiCell at) const {
  const bool home = at.Col * size_ + at.Row == point - 1;
  if (engine::Node* face = tile.Find("Face")) {
    face->Get<engine::Sprite>()->SetTexture(home ? "BuildOut/Klotski/Sprites/TileHome"
                                                 : "BuildOut/Klotski/Sprites/Tile");
  }
  if (engine::Node* num = tile.Find("PointTxt")) {
    num->Get<engine::Label>()->SetColor(home ? engine::Color{58, 42, 0, 255}
                                             : engine::Color{255, 255, 255, 255});
  }
}

void KlotskiTiles::Slide(int point, KlotskiCell to) {
  engine::Node* tile = TileNode(point);
  if (tile == nullptr) {
    engine::LogError("Klotski: slide of an unknown tile " + std::to_string(point));
    return;
  }
  ShowHome(*tile, point, to);
  // To the cell, not by one cell: a slide started while another still runs ends in place.
  engine::MainTweens().KillOwner(tile);
  engine::RunTween(*tile, engine::MoveTo(*tile, KlotskiDefs::CellPosition(size_, to.Row, to.Col),
                                         KlotskiDefs::SlideSeconds, engine::Ease::OutQuad));
}

engine::Node* KlotskiTiles::TileNode(int point) const {
  auto it = nodes_.find(point);
  return it == nodes_.end() ? nullptr : it->second.Get();
}

}  // namespace gb::klotski
