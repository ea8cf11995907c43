/*
 * Gathers the helpers that screens share: opening panels over the current scene, greying images,
 * random values and switching the board's music. Panels follow one path: spawn a detached
 * template, add and initialise its controller, then let SetPanel move it under the scene's UIRoot.
 * The controller's opening code runs on that last step, so its data has to be set beforehand. The
 * music state lives in static members and so carries over between calls.
 */
#include "shell/Util.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/LogDebug.h"
#include "core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "resources/TemplateManager.h"
#include "resources/TemplatePath.h"
#include "shell/ComTipBox.h"
#include "shell/CommTip.h"
#include "shell/GetCoinPanel.h"
#include "shell/ShopPanel.h"
#include "ui/components/UIAnimationBreath.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

std::unique_ptr<engine::Node> Spawn(std::string_view path) {
  if (TemplateManager* manager = TemplateManager::Inst()) return manager->SpawnTemplate(path);
  // A screen opened without the home before it (tests, --scene) still gets its panels.
  return ResourceManager::SpawnTemplateAt(std::string(path));
}

// True only when the material was loaded and applied, which lets callers choose a fallback.
bool ApplyMaterial(engine::Node* node, std::string_view material) {
  if (node == nullptr) return false;
  auto loaded = ResourceManager::LoadMaterial("Tetris", material);
  if (!loaded) return false;
  loaded->ApplyTo(*node);
  return true;
}

void SetBreathing(engine::Node* node, bool on) {
  if (node == nullptr) return;
  if (auto* breath = node->Get<UIAnimationBreath>()) {
    if (on) {
      breath->StartAnim();
    } else {
      breath->StopAnim();
    }
  }
}

}  // namespace

void Util::PlaySound(std::string_view sound, bool isLoop, std::string_view module) {
  SoundManager::Inst().PlaySound(module, sound, isLoop, -1);
}

void Util::SetGreyImage(engine::Node* img) {
  // The breathing animation stops only if the grey material really took effect.
  if (ApplyMaterial(img, "grey")) SetBreathing(img, false);
}

void Util::SetNormalImage(engine::Node* img) {
  if (img == nullptr) return;
  img->SetGrey(false);
  SetBreathing(img, true);
}

void Util::SetGreySpriteRenderer(engine::Node* render) {
  ApplyMaterial(render, "grey");
}

void Util::SetNormalSpriteRenderer(engine::Node* render) {
  // If the default material cannot be loaded, clearing the grey flag is the fallback.
  if (!ApplyMaterial(render, "default") && render != nullptr) render->SetGrey(false);
}

std::uint32_t Util::ClockSeed() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  // Folds the high half into the low one before cutting to 32 bits: ticks of 0x500000003 give 3 ^
  // 5 = 6.
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int Util::GetRandInt(int min, int max) {
  // An empty or reversed range returns min without drawing a number.
  if (max <= min) return min;
  // Each call seeds a new generator from the hash of a fresh UUID, so calls share no sequence and
  // results cannot be replayed.
  Rng generator(std::hash<std::string>{}(UUID()));
  return generator.Int(min, max);
}

std::string Util::UUID() {
  static std::random_device device;
  // Draws unsigned values because the standard distribution does not support character types.
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char b[16];
  for (auto& v : b) v = static_cast<unsigned char>(byte(device));
  // Keeps the low four bits and forces the high ones to 4: 0xAB becomes 0x4B.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  // Keeps the low six bits and sets the top two to binary 10: 0xFF becomes 0xBF.
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
  // Room for 32 hex digits, 4 dashes and the terminating null.
  char text[37];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                b[15]);
  return text;
}

engine::Node* Util::GetRoot() {
  engine::Scene* scene = engine::MainScenes().Current();
  if (scene == nullptr) return nullptr;
  for (const auto& child : scene->Root().Children()) {
    // A node marked destroyed can still be listed among the children, so it is skipped. Only
    // direct children of the scene root are looked at.
    if (child->Name() == "UIRoot" && !child->IsDestroyed()) return child.get();
  }
  return nullptr;
}

// Takes the panel in every case: on failure it is destroyed here, so pointers into it are valid
// only after a true result.
bool Util::SetPanel(std::unique_ptr<engine::Node> panel) {
  if (!panel) return false;
  engine::Node* root = GetRoot();
  if (root == nullptr) {
    LogDebug::LogError("Util", "no UIRoot on this screen for " + panel->Name());
    return false;
  }
  panel->SetPosition({0, 0});
  panel->SetScale(1.0f);
  int index = -1;
  // Taking WidgetAnchor's index places the panel ahead of it among the siblings, so the widgets
  // stay on top.
  if (engine::Node* widgets = root->Find("WidgetAnchor")) index = widgets->GetSiblingIndex();
  root->AddChild(std::move(panel), index);
  return true;
}

void Util::ShowShop() {
  auto panel = Spawn(TemplatePath::ShopPanel);
  if (!panel) return;
  panel->Add<ShopPanel>();
  SetPanel(std::move(panel));
}

void Util::ShowGetCoin(int Coin) {
  auto panel = Spawn(TemplatePath::GetCoinPanel);
  if (!panel) return;
  auto& ctrl = panel->Add<GetCoinPanel>();
  // The amount is set before SetPanel, which opens the panel.
  ctrl.InitCoin(Coin);
  SetPanel(std::move(panel));
}

void Util::OpenTipBox(GameType type, std::string_view Tip, std::function<void()> ConfirmAction,
                      std::function<void()> CancelAction) {
  auto panel = Spawn(TemplatePath::ComTipBox);
  if (!panel) return;
  auto& box = panel->Add<ComTipBox>();
  box.initGameType(type);
  box.Init(Tip, std::move(ConfirmAction), std::move(CancelAction), true, {}, {});
  box.InitButton(StringKey::Confirm, StringKey::Cancel);
  SetPanel(std::move(panel));
}

// Confirming leads to the shop; cancelling has no further effect.
void Util::ShowCoinTip(GameType type) {
  OpenTipBox(
      type, StringKey::BuyGoldTips,
      [] {
        LogDebug::Log("ShowCoinTip ConfirmAction");
        ShowShop();
      },
      [] {});
}

void Util::ShowTip(std::string_view key) {
  if (engine::Node* root = GetRoot()) CommTip::ShowPanel(StringDefs::GetString(key), root);
}

// Above 30 the normal track plays, at 30 or below the danger track. With normal music on, 35
// changes nothing and 30 switches to danger. A count of -1 keeps the stored count and restarts the
// matching track.
void Util::SwitchBgMusic(int Count) {
  const bool replay = Count == -1;
  if (!replay) dangerCount = Count;
  SoundManager& sound = SoundManager::Inst();
  if (dangerCount > 30) {
    // The track is already right, so returning keeps it from starting over on each new count.
    if (!replay && IsBg) return;
    IsBg = true;
    sound.StopSound("danger");
    sound.PlaySound("Tetris", "bg", true, -1);
  } else {
    if (!replay && !IsBg) return;
    IsBg = false;
    sound.StopSound("bg");
    sound.PlaySound("Tetris", "danger", true, -1);
  }
}

bool Util::IsChineseLanguage() {
  std::string locale = engine::Device::Get().Locale();
  // rfind from position 0 tests only the prefix, so "zh-CN" and "zh_TW" both match.
  return locale.rfind("zh", 0) == 0 || locale.rfind("ZH", 0) == 0;
}

}  // namespace gb
