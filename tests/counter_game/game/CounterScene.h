#pragma once
// A game of one button: each touch adds a coin to the box's purse and one to a counter that is
// saved, so a later visit continues from it.
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "persistence/KeyGameStore.h"
#include "shell/GameScene.h"

namespace engine {
class Label;
}

namespace gb::counter {

// Its own number, beyond the six first games'.
inline constexpr GameType kCounterGame{7};

struct CounterRecord {
  int touches = 0;
  nlohmann::json ToJson() const;
  static std::optional<CounterRecord> FromJson(const nlohmann::json& json);
};

class CounterScene final : public GameScene {
 public:
  explicit CounterScene(std::unique_ptr<GameServices> services = nullptr);

  int Touches() const { return touches_; }
  void Touch();

 protected:
  void EnterGame() override;

 private:
  void Show();

  KeyGameStore<CounterRecord> store_;
  engine::Label* count_ = nullptr;
  int touches_ = 0;
};

std::unique_ptr<engine::Scene> MakeCounterScene();

}  // namespace gb::counter
