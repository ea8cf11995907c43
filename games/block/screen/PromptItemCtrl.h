#pragma once
// The floating points at the drop ("+" and the points, rising) and the sliding level banner at
// the start of a game and after each level-up.
#include <vector>

#include "core/BusListeners.h"
#include "core/Vector3.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeHandle.h"
#include "ui/manager/UIItem.h"

namespace gb {

class PromptItemCtrl : public UIItem {
 public:
  static PromptItemCtrl* Show(engine::Node* parentAnchor);
  // The layer above the board and the page where the prompts show.
  static engine::Node* Anchor();

  void Init();
  void OnEventUpdateScore(const Vector3& pos, int score);
  void OnEventUpdateLevel(int level, double nextLevelScore);

  const ComponentPathTable* ComponentPaths() const override;

  engine::Label* TxtScore = nullptr;
  engine::Node* GoLevel = nullptr;
  std::vector<engine::NodeHandle> ScoreQueue;
  std::vector<engine::NodeHandle> LevelQueue;
  engine::NodeHandle goScore;
  engine::NodeHandle goLevel;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Node* TakeScore();
  engine::Node* TakeLevel();
  // A fresh copy of a template part of this item: its template is loaded again for it.
  engine::Node* CopyOfPart(const std::string& path);

  BusListeners listeners_;
  bool initialised_ = false;
};
GB_REGISTER_CLASS(PromptItemCtrl, ::gb::UIAttribute("Tetris", "UI/PromptItem"));

}  // namespace gb
