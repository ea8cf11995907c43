/*
 * Answers the merge screen's shell requests without a host: the failure panel and tips open
 * locally, home loads as a scene, and the rest are written to the log. The class holds no state of
 * its own.
 */
#include "games/merge/screen/StandInShell.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "games/merge/screen/FailPanel.h"
#include "games/merge/screen/ShortTip.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

constexpr std::string_view kGame = GameTypeName(GameType::Compound);

void LogHostCall(std::string_view method, std::string_view argument) {
  engine::LogInfo("Compound: no host bridge yet; " + std::string(method) + " " +
                  std::string(argument) + " not sent");
}

}  // namespace

void StandInShell::ShowTip(const std::string& text, engine::Node& parent) {
  ShortTip::Show(text, parent);
}

void StandInShell::ShowFailPanel(CompoundManager& manager, engine::Node& parent) {
  // The panel keeps a reference to this shell for its buttons, so the shell has to outlive it.
  FailPanel::Open(manager, *this, parent);
}

void StandInShell::ShowShop() {
  engine::LogInfo("Compound: the coin shop is not part of this build yet");
}

void StandInShell::ShowSettings() {
  engine::LogInfo("Compound: the settings panel is not part of this build yet");
}

void StandInShell::ShowBackHome() {
  engine::MainScenes().Load("Home");
}

void StandInShell::ShowRank() {
  LogHostCall("showRank", kGame);
}

// onReward is never called, so the caller's reward is not granted. The player sees a tip instead:
// AdsFail when the device is online, NoNet when it is not.
void StandInShell::ShowRewardAd(AdType type, std::function<void()> /*onReward*/) {
  LogHostCall("showRewardAds", std::string(kGame) + " " + std::to_string(static_cast<int>(type)));
  engine::Node* root = nullptr;
  if (engine::Scene* scene = engine::MainScenes().Current()) root = &scene->Root();
  // With no current scene there is nowhere to put the tip, and the log line is all that happens.
  if (root == nullptr) return;
  const bool online = engine::Device::Get().IsOnline();
  ShortTip::Show(StringDefs::GetString(online ? StringKey::AdsFail : StringKey::NoNet), *root);
}

void StandInShell::BuryPoint(std::string_view point) {
  LogHostCall("BuyPoint", point);
}

void StandInShell::GameStart() {
  LogHostCall("gameStart", kGame);
}

void StandInShell::GameEnd() {
  LogHostCall("gameEnd", kGame);
}

}  // namespace gb
