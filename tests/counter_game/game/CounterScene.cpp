/*
 * Runs a one-button scene whose touches add a coin to the purse and raise a saved counter.
 * Entering either continues from the saved record or deletes it, and each touch saves at once, so
 * there is no separate save on leaving. The end of the file describes the game to the catalogue.
 */
#include "tests/counter_game/game/CounterScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "persistence/RecordFields.h"
#include "shell/GameCatalogue.h"
#include "shell/ShellLook.h"

namespace gb::counter {

nlohmann::json CounterRecord::ToJson() const {
  return {{"touches", touches}};
}

// Gives nothing when the json is not an object or touches cannot be read within 0 to
// 1,000,000,000, so a bad record never becomes a partly filled one.
std::optional<CounterRecord> CounterRecord::FromJson(const nlohmann::json& json) {
  RecordFields read("CounterRecord");
  if (!read.Object(json)) return std::nullopt;
  const auto touches = read.Int32(json, "touches", 0, 1'000'000'000);
  if (!touches) return std::nullopt;
  return CounterRecord{*touches};
}

// The base takes over services first, so the store must reach the purse through Services(); the
// parameter has been moved from by then.
CounterScene::CounterScene(std::unique_ptr<GameServices> services)
    : GameScene(kCounterGame, std::move(services)), store_(kCounterGame, Services().CoinPurse()) {
  engine::Node& root = Root();
  look::AddRect(root, "Background", {0, 0}, {750, 1334}, look::kPanel, 0);
  count_ = &look::AddLabel(root, "Count", {0, 200}, {600, 120}, 80, look::kInk, true);
  engine::Node& button =
      look::AddRaised(root, "AddCoin", {0, -100}, {300, 140}, look::kAccentJump, 40);
  look::AddSprite(button, "Coin", {0, 0}, {96, 96}, "UI/coin");
  button.Add<engine::Button>().onClick = [this] { Touch(); };
  CreateUiRoot();
}

void CounterScene::EnterGame() {
  // The home's "continue" sets the flag; a fresh start leaves the saved counter behind.
  if (store_.IsLoadData()) {
    // If no record can be loaded, the counter keeps its starting 0.
    if (auto saved = store_.LoadGame()) touches_ = saved->touches;
    // The flag serves one entry; left set, the next fresh start would continue too.
    store_.SetLoad(false);
  } else {
    store_.DeleteGame();
  }
  Show();
}

void CounterScene::Touch() {
  Services().CoinPurse().Add(1);
  ++touches_;
  // Saved after the increment, so the record includes this touch.
  store_.SaveGame({touches_});
  Show();
}

void CounterScene::Show() {
  look::SetPlainText(*count_, std::to_string(touches_));
}

std::unique_ptr<engine::Scene> MakeCounterScene() {
  return std::make_unique<CounterScene>();
}

}  // namespace gb::counter

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::counter {
namespace {

constexpr GameEntry kRow{
    .type = gb::counter::kCounterGame,
    .typeName = "Counter",
    .scene = "Counter",
    .makeScene = gb::counter::MakeCounterScene,
    .module = "Counter",
    .folder = "tests/counter_game",
    .nameKey = "GetCoins",
    .cardArt = "UI/coin",
    .accent = look::kAccentJump,
    .homeSlot = 6,
};
// kRow is constexpr and thus complete before any run-time initialiser can use it.
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::counter
