/*
 * Turns block events into scene nodes and tweens, with the block id as the link between rules and
 * picture. New nodes are built by Make, values are written by ShowValue, and changes of position
 * go through RunMove, which keeps one move per block. Scale pops run beside those moves and are
 * not recorded. Nodes are held by handle, so NodeOf gives null for an unknown id or a destroyed
 * node, and callers test for that before using it.
 */
#include "games/number/screen/NumberBlocks.h"

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"
#include "games/number/rules/NumberDefs.h"
#include "games/number/screen/BlockLook.h"
#include "games/number/screen/NumberLayout.h"

namespace gb {
namespace {

constexpr float kSide = NumberLayout::BlockSize;
constexpr double kAimSeconds = 0.08;
constexpr float kNumberFont = 64;

// "Point" + value + "  " + row + "x" + column, so a tree dump shows what is where.
std::string BlockName(int point, NumberCell at) {
  // ShowValue finds the cell part by the two spaces, so the separator must stay the same in both
  // places.
  return "Point" + std::to_string(point) + "  " + std::to_string(at.Row) + "x" +
         std::to_string(at.Col);
}

}  // namespace

engine::Node& NumberBlocks::Make(BlockId id, engine::Vec2 at, int point, bool isCoin) {
  // An id that is used again loses its old node first; otherwise that node would stay in the layer
  // with no entry leading to it.
  if (engine::Node* old = NodeOf(id)) old->Destroy();
  engine::Node& block = *layer_.CreateChild("Block");
  block.SetSize({kSide, kSide});
  block.SetPosition(at);
  block.SetTag(std::to_string(id));
  engine::Node& bg = *block.CreateChild("Bg");
  bg.SetSize({kSide, kSide});
  bg.Add<engine::Sprite>();
  engine::Node& text = *block.CreateChild("Num");
  text.SetPosition({0, 3});
  // The label node is squeezed sideways by TextScaleX, so its box is widened to match. At the
  // narrowest scale, 0.5, the box is 109.2 / 0.5 = 218.4 wide and shrinks back to the block's
  // 109.2.
  text.SetSize({kSide / BlockLook::TextScaleX(100000), kSide});
  text.Add<engine::Label>().SetBold(true);
  text.Get<engine::Label>()->SetFontSize(kNumberFont);
  // A coin skips ShowValue, which would replace the coin picture with a number's.
  if (isCoin) {
    block.SetName("Coin");
    bg.Get<engine::Sprite>()->SetTexture(std::string(BlockLook::CoinSprite));
    text.SetActive(false);
  } else {
    ShowValue(block, point);
  }
  blocks_[id] = block.Handle();
  return block;
}

void NumberBlocks::ShowValue(engine::Node& block, int point) {
  // The name follows the value too ("Point4  0x3"), so a tree dump tells what the block shows.
  const std::string& name = block.Name();
  // Nodes named "Block", "Waiting", "Joining" or "Coin" fail this test and keep their names.
  if (name.rfind("Point", 0) == 0) {
    if (const std::size_t cell = name.find("  "); cell != std::string::npos)
      block.SetName("Point" + std::to_string(point) + name.substr(cell));
  }
  if (engine::Node* bg = block.Find("Bg")) {
    bg->Get<engine::Sprite>()->SetTexture(BlockLook::PictureSprite(point));
  }
  if (engine::Node* text = block.Find("Num")) {
    auto* label = text->Get<engine::Label>();
    label->SetText(std::to_string(point));
    label->SetColor(BlockLook::TextColor(point));
    text->SetScale({BlockLook::TextScaleX(point), BlockLook::TextScaleY});
  }
}

void NumberBlocks::Create(BlockId id, NumberCell at, int point, bool isCoin) {
  engine::Node& block = Make(id, NumberLayout::CellCentre(at.Row, at.Col), point, isCoin);
  if (!isCoin) block.SetName(BlockName(point, at));
  // The block starts small and grows to full size in 0.2 seconds; OutBack carries it slightly past
  // 1 before it settles.
  block.SetScale(0.3f);
  engine::RunTween(block, engine::ScaleTo(block, 1.0f, 0.2, engine::Ease::OutBack));
}

void NumberBlocks::CreateWaiting(BlockId id, int col, int point) {
  engine::Node& block =
      Make(id, NumberLayout::CellCentre(NumberDefs::LauncherRow, col), point, false);
  block.SetName("Waiting");
  block.SetScale(0.3f);
  engine::RunTween(block, engine::ScaleTo(block, 1.0f, 0.2, engine::Ease::OutBack));
}

// An entry stays in moves_ after its tween ends, so the id passed to Kill may belong to a finished
// move.
void NumberBlocks::RunMove(BlockId id, engine::Node& block, engine::ActionPtr move) {
  if (auto it = moves_.find(id); it != moves_.end()) engine::MainTweens().Kill(it->second, true);
  moves_[id] = engine::RunTween(block, std::move(move));
}

void NumberBlocks::Aim(BlockId id, int col) {
  if (engine::Node* block = NodeOf(id)) {
    RunMove(id, *block,
            engine::MoveTo(*block, NumberLayout::CellCentre(NumberDefs::LauncherRow, col),
                           kAimSeconds, engine::Ease::OutQuad));
  }
}

void NumberBlocks::Move(BlockId id, NumberCell to, double seconds, bool trail) {
  engine::Node* block = NodeOf(id);
  if (block == nullptr) return;
  if (block->Name() != "Coin") {
    // Move is not told the value, so it is read back from the label. The name takes the new cell
    // at once, before the slide ends: a waiting 8 sent to row 2, column 1 becomes "Point8  2x1".
    const std::string text =
        block->Find("Num") ? block->Find("Num")->Get<engine::Label>()->Text() : "";
    block->SetName(BlockName(std::atoi(text.c_str()), to));
  }
  engine::Node* tail = nullptr;
  if (trail) {
    // As a child of the block the trail travels with it, hanging below because y points up.
    // Sibling index 0 puts it behind the picture and the number.
    tail = block->CreateChild("Tail");
    tail->SetSize({80, 240});
    tail->SetPosition({0, -150});
    tail->Add<engine::Sprite>().SetTexture("BuildOut/Number/Sprites/Trail");
    tail->SetSiblingIndex(0);
  }
  // The callback holds a handle, not a pointer, because the trail may be gone by then. Without a
  // trail the handle is empty and the callback does nothing.
  const engine::NodeHandle tailHandle = tail != nullptr ? tail->Handle() : engine::NodeHandle{};
  RunMove(id, *block,
          engine::tw::Sequence({engine::MoveTo(*block, NumberLayout::CellCentre(to.Row, to.Col),
                                               seconds, engine::Ease::Linear),
                                engine::tw::Call([tailHandle] {
                                  if (engine::Node* t = tailHandle.Get()) t->Destroy();
                                })}));
}

void NumberBlocks::JoinAndVanish(BlockId waiting, BlockId into, int newPoint) {
  engine::Node* target = NodeOf(into);
  engine::Node* shot = NodeOf(waiting);
  // The id is dropped after both lookups, since NodeOf reads this map. From here on the shot is a
  // picture finishing its slide, which later calls with this id no longer reach.
  blocks_.erase(waiting);
  if (target != nullptr) ShowValue(*target, newPoint);
  if (shot == nullptr) return;
  shot->SetName("Joining");
  // With no target left, the shot stays where it is for the same time and then vanishes.
  const engine::Vec2 to = target != nullptr ? target->Position() : shot->Position();
  const engine::NodeHandle handle = shot->Handle();
  RunMove(waiting, *shot,
          engine::tw::Sequence({engine::MoveTo(*shot, to, NumberDefs::EmissionSecondsPerRow),
                                engine::tw::Call([handle] {
                                  if (engine::Node* n = handle.Get()) n->Destroy();
                                })}));
}

void NumberBlocks::SetValue(BlockId id, int point) {
  if (engine::Node* block = NodeOf(id)) ShowValue(*block, point);
}

void NumberBlocks::Absorb(BlockId id, NumberCell into) {
  if (engine::Node* block = NodeOf(id)) {
    block->SetSiblingIndex(0);  // under the block it joins
    RunMove(id, *block,
            engine::MoveTo(*block, NumberLayout::CellCentre(into.Row, into.Col),
                           NumberDefs::AbsorbSeconds));
  }
}

void NumberBlocks::Upgrade(BlockId id, int point) {
  engine::Node* block = NodeOf(id);
  if (block == nullptr) return;
  ShowValue(*block, point);
  // A creation pop or an earlier upgrade may have left the block at a scale in between, so the new
  // pop starts from 1. A slide still under way goes on, as this tween does not pass through
  // RunMove.
  block->SetScale(1.0f);
  engine::RunTween(
      *block, engine::tw::Sequence(
                  {engine::ScaleTo(*block, NumberDefs::UpgradeScale, NumberDefs::UpgradePopSeconds),
                   engine::ScaleTo(*block, 1.0f, NumberDefs::UpgradePopSeconds)}));
}

void NumberBlocks::Remove(BlockId id) {
  if (engine::Node* block = NodeOf(id)) block->Destroy();
  blocks_.erase(id);
  moves_.erase(id);
}

void NumberBlocks::Grey(BlockId id) {
  if (engine::Node* block = NodeOf(id)) block->SetGrey(true);
}

void NumberBlocks::Clear() {
  // The layer's children are taken rather than blocks_, because a joining shot has left the map
  // while its node is still there. They are copied first, as destroying nodes can change the list
  // being walked.
  std::vector<engine::Node*> all;
  for (const auto& child : layer_.Children()) all.push_back(child.get());
  for (engine::Node* child : all) child->Destroy();
  blocks_.clear();
  moves_.clear();
}

engine::Node* NumberBlocks::NodeOf(BlockId id) const {
  auto it = blocks_.find(id);
  return it == blocks_.end() ? nullptr : it->second.Get();
}

}  // namespace gb
