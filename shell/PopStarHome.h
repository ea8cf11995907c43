#pragma once
// The home of the star-only build ("SinglePopStar"): the star game's start button, its best score,
// the purse and the settings.
#include <functional>

#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

namespace gb {

class PopStarHome final : public engine::Scene {
 public:
  PopStarHome();
  void OnExit() override;
  void OnKey(const engine::KeyEvent& key) override;

  void UpdateView();
  void UpdateCoin();
  void CheckLanguage();
  void OpenTipBox(std::function<void()> action1, std::function<void()> action2);
  void OnShopClick();
  void OnSetClick();
  void OnPopStarClick();

 private:
  void Build();
  void StartGame();
  engine::Label* startText_ = nullptr;
  engine::Label* bestText_ = nullptr;
  engine::Label* titleText_ = nullptr;
  engine::Label* coinText_ = nullptr;
  bool starting_ = false;
};

}  // namespace gb
