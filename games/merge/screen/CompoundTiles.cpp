/*
 * Keeps a node and a cell for each tile on the board and animates the moves the rules have already
 * decided. The map changes at once while the pictures catch up, so a tile that merges away leaves
 * the map when its slide begins and its node goes when the slide ends. Slides and merges raise
 * slidesRunning_, which makes the next spawn wait for them. The merge pop and that spawn both
 * delay by SlideSeconds, so slides, merges and the new tile line up. Deferred steps hold node
 * handles, as a node may be gone by then.
 */
#include "games/merge/screen/CompoundTiles.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"
#include "games/merge/rules/CompoundDefs.h"
#include "games/merge/screen/TileLook.h"

namespace gb {
namespace {

constexpr float kSide = CompoundDefs::Side;
// The picture's lower 8 units are its shade, so the number sits on the face above it.
constexpr engine::Vec2 kNumberOffset{0, 4};

engine::Vec2 PositionOf(Cell c) {
  return CompoundDefs::CellPosition(c.Row, c.Col);
}

}  // namespace

// The caller sets the scale and records the tile; this only builds the node, with the background
// made before the number.
engine::Node& CompoundTiles::MakeTileNode(TileId id, int num, Cell at) {
  engine::Node& tile = *layer_.CreateChild("Tile" + std::to_string(id));
  tile.SetSize({kSide, kSide});
  tile.SetPosition(PositionOf(at));
  engine::Node& bg = *tile.CreateChild("Bg");
  bg.SetSize({kSide, kSide});
  bg.Add<engine::Sprite>();
  engine::Node& text = *tile.CreateChild("Num");
  text.SetPosition(kNumberOffset);
  text.SetSize({kSide - 8, kSide - 20});
  text.Add<engine::Label>().SetBold(true);
  ShowValue(tile, num);
  return tile;
}

// Also runs from a merge's deferred step, so it finds the parts by name and needs nothing but the
// node. Picture, font size and colour all follow from the number and change together.
void CompoundTiles::ShowValue(engine::Node& tile, int num) {
  if (auto* bg = tile.Find("Bg"))
    bg->Get<engine::Sprite>()->SetTexture(TileLook::BackgroundSprite(num));
  if (auto* text = tile.Find("Num")) {
    auto* label = text->Get<engine::Label>();
    label->SetText(std::to_string(num));
    label->SetFontSize(TileLook::FontSize(num));
    label->SetColor(TileLook::TextColor(num));
  }
}

void CompoundTiles::Spawn(TileId id, int num, Cell at) {
  // A reused id replaces its tile; without this the old node would stay on the layer with nothing
  // listing it.
  if (auto it = tiles_.find(id); it != tiles_.end()) {
    if (engine::Node* old = it->second.node.Get()) old->Destroy();
  }
  engine::Node& tile = MakeTileNode(id, num, at);
  tiles_[id] = Tile{tile.Handle(), at, 0};
  // Called before Spawn returns in both branches, so holding the local reference is enough here,
  // unlike in the delayed call below.
  auto grow = [&tile] {
    return engine::ScaleTo(tile, 1.0f, CompoundDefs::SpawnSeconds, engine::Ease::OutBack);
  };
  // With no slides running, as when a board is being filled, the tile pops in at once.
  if (!slidesRunning_) {
    tile.SetScale(CompoundDefs::PopScale);
    engine::RunTween(tile, grow());
    return;
  }
  // The new tile may sit in a cell another tile is still leaving: it shows up only once every
  // slide of the move has ended, so the move never reads as a tile staying and a copy sliding.
  slidesRunning_ = false;
  // Scale 0 hides the tile during the delay; then it jumps to PopScale and settles at 1. The flag
  // was lowered above, so only the first spawn after the slides waits.
  tile.SetScale(0.0f);
  const engine::NodeHandle handle = tile.Handle();
  engine::RunTween(tile, engine::tw::Sequence({engine::tw::Delay(CompoundDefs::SlideSeconds),
                                               engine::tw::Call([handle] {
                                                 if (engine::Node* n = handle.Get())
                                                   n->SetScale(CompoundDefs::PopScale);
                                               }),
                                               grow()}));
}

void CompoundTiles::Slide(TileId id, Cell to) {
  auto it = tiles_.find(id);
  if (it == tiles_.end()) {
    engine::LogError("Compound: slide of an unknown tile " + std::to_string(id));
    return;
  }
  // The cell is updated before the picture arrives, so a merge later in the same move aims at
  // where this tile will stop.
  it->second.cell = to;
  slidesRunning_ = true;
  if (engine::Node* tile = it->second.node.Get()) {
    engine::RunTween(*tile, engine::MoveTo(*tile, PositionOf(to), CompoundDefs::SlideSeconds,
                                           engine::Ease::OutQuad));
  }
}

// The two ids must differ, because the moving entry is erased while the target entry is still in
// use. If the target slides in the same move, its Slide must come first, as the moving tile heads
// for the target's recorded cell.
void CompoundTiles::Merge(TileId moving, TileId into, int newNum) {
  auto from = tiles_.find(moving);
  auto target = tiles_.find(into);
  if (from == tiles_.end() || target == tiles_.end()) {
    engine::LogError("Compound: merge of an unknown tile " + std::to_string(moving) + " into " +
                     std::to_string(into));
    return;
  }
  // The handle is copied because erasing the entry destroys the one stored in it. Erasing from an
  // unordered_map leaves the iterator to the other tile valid.
  const engine::NodeHandle leaving = from->second.node;
  tiles_.erase(from);
  slidesRunning_ = true;
  if (engine::Node* tile = leaving.Get()) {
    // The arriving tile goes under the one it joins, so the pop is never hidden behind it.
    tile->SetSiblingIndex(0);
    // The node outlives its map entry by one slide and then removes itself, so Count and TileNode
    // no longer see it while it is still on screen.
    engine::RunTween(*tile, engine::tw::Sequence(
                                {engine::MoveTo(*tile, PositionOf(target->second.cell),
                                                CompoundDefs::SlideSeconds, engine::Ease::OutQuad),
                                 engine::tw::Call([leaving] {
                                   if (engine::Node* n = leaving.Get()) n->Destroy();
                                 })}));
  }
  Tile& joined = target->second;
  engine::Node* node = joined.node.Get();
  if (node == nullptr) return;
  // A pop still pending from an earlier merge would write its older number over the new one and
  // compete for the scale.
  if (joined.pop != 0) engine::MainTweens().Kill(joined.pop);
  const engine::NodeHandle handle = joined.node;
  // With newNum 16 the tile keeps its old number for SlideSeconds, while the other tile travels;
  // then it shows 16 at PopScale and shrinks or grows to 1 over PopSeconds.
  joined.pop = engine::RunTween(
      *node, engine::tw::Sequence(
                 {engine::tw::Delay(CompoundDefs::SlideSeconds), engine::tw::Call([handle, newNum] {
                    engine::Node* n = handle.Get();
                    if (n == nullptr) return;
                    ShowValue(*n, newNum);
                    n->SetScale(CompoundDefs::PopScale);
                  }),
                  engine::ScaleTo(*node, 1.0f, CompoundDefs::PopSeconds, engine::Ease::OutBack)}));
}

void CompoundTiles::Grey(TileId id) {
  // An id that is not on the board is ignored without a log entry, unlike in Slide and Merge.
  if (engine::Node* tile = TileNode(id)) tile->SetGrey(true);
}

void CompoundTiles::Clear() {
  // Tiles still sliding away to merge are no longer listed; they go with the rest.
  std::vector<engine::Node*> all;
  // The pointers are copied first, so destroying nodes cannot disturb a loop over the layer's own
  // list. The flag is lowered at the end so that the next board's first tile does not wait for
  // slides that are gone.
  for (const auto& child : layer_.Children()) all.push_back(child.get());
  for (engine::Node* child : all) child->Destroy();
  tiles_.clear();
  slidesRunning_ = false;
}

engine::Node* CompoundTiles::TileNode(TileId id) const {
  auto it = tiles_.find(id);
  // Null has two causes: the id is not listed, or its node has already been destroyed.
  return it == tiles_.end() ? nullptr : it->second.node.Get();
}

}  // namespace gb
