/*
 * Assembles a complete showcase scene in its constructor: component types are registered, the
 * language table is loaded if needed, then the node tree is built from top to bottom. Small
 * helpers place nodes, load shared templates and attach entrance animations, and the builders
 * combine them. A shared template that fails to load is logged and its part left out, while the
 * rest of the screen is still built. After construction the movement comes from the tween and the
 * components attached to the nodes.
 */
#include "app/DemoScreen.h"

#include <string>

#include "core/SharedTypes.h"
#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Toggle.h"
#include "resources/ResourceManager.h"
#include "ui/components/ComponentTemplateTypes.h"
#include "ui/components/PlayVideo.h"
#include "ui/components/ShowFPS.h"
#include "ui/components/UIAnimation.h"
#include "ui/components/UIAnimationBreath.h"
#include "ui/components/UIMask.h"
#include "ui/components/VideoPlayer.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/localisation/TransTxt.h"

namespace app {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// The two ends of the background gradient; BuildBackground blends between them channel by channel.
constexpr Color kBackgroundTop{43, 47, 99, 255};
constexpr Color kBackgroundBottom{24, 27, 58, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{42, 46, 82, 255};
constexpr Color kSecondary{91, 99, 217, 255};
constexpr Color kPrimary{255, 184, 28, 255};

// Creates the child under `parent` and returns a reference to it, so callers can chain Add or nest
// further nodes. Positions are relative to the parent.
Node& Place(Node& parent, std::string name, Vec2 pos, Vec2 size) {
  Node& n = *parent.CreateChild(std::move(name));
  n.SetPosition(pos);
  n.SetSize(size);
  return n;
}

engine::Label& AddText(Node& parent, std::string name, Vec2 pos, Vec2 size, std::string text,
                       float fontSize, Color color) {
  return Place(parent, std::move(name), pos, size)
      .Add<engine::Label>(std::move(text), fontSize, color);
}

// The shared template "Common/Shared/<name>" under `parent`; null (logged) when it is missing.
Node* Shared(Node& parent, const std::string& name, Vec2 pos) {
  auto made = gb::ResourceManager::LoadTemplate("Common", "Shared/" + name);
  if (!made) {
    engine::LogError("Demo: no shared template " + name);
    return nullptr;
  }
  // The position is set before the move, since `made` is empty once the parent has taken the node.
  // The pointer handed back is borrowed from the tree.
  made->SetPosition(pos);
  return parent.AddChild(std::move(made));
}

// Does nothing when the instance is null, the path is not found or the node has no TransTxt, so
// callers can pass the result of Shared without testing it.
void SetTransKey(Node* instance, const char* path, gb::TransKey key) {
  if (instance == nullptr) return;
  if (Node* at = instance->Find(path))
    if (auto* text = at->Get<gb::TransTxt>()) text->SetTransKey(key);
}

// Attaches one entrance animation and fills in its settings. Callers give staggered delays, from 0
// for the panel to 0.25 for the right-hand button, so the parts arrive one after another.
gb::UIAnimation& Animate(Node& node, gb::AnimationType type, float delay, engine::Ease ease,
                         float duration = 0.35f) {
  auto& a = node.Add<gb::UIAnimation>();
  a.ChoseAnimationType = type;
  a.Delay = delay;
  a.Ease = ease;
  a.AnimationDuration = duration;
  return a;
}

// Holds no fields of its own: everything lives in the node tree, and the ring's callback, which
// outlasts Build, keeps node handles instead of references.
class DemoScreen final : public engine::Scene {
 public:
  DemoScreen() {
    // Registration precedes Build, which loads the shared templates and then looks for TransTxt
    // components in them. The texts must be loaded by then too, as Build reads strings directly.
    gb::TransTxt::RegisterComponentType();
    gb::RegisterUIComponentTypes();
    LoadTextsIfNeeded();
    Build();
  }

 private:
  static void LoadTextsIfNeeded() {
    // One known string serves as the probe: if the English "Start" already reads back correctly,
    // the table is in memory and the folder is not read again.
    if (gb::JsonManager::GetString(gb::StringKey::Start, "EN") == "Start") return;
    gb::JsonManager::LoadDataFolder(engine::ResourceRoot() / "BuildOut/Common/Data");
  }

  // Creation order matters: the background comes first so that it lies beneath everything, and the
  // mask is made at the end of BuildButtons so that it lies above the buttons.
  void Build() {
    Node& root = Root();
    root.SetSize({engine::kDesignWidth, engine::kDesignHeight});
    BuildBackground(root);
    BuildTopBar(root);
    BuildShowcase(root);
    BuildLanguagePanel(root);
    BuildButtons(root);
  }

  // A vertical gradient in a few bands: the software renderer has no gradient fill.
  static void BuildBackground(Node& root) {
    constexpr int kBands = 12;
    const float h = engine::kDesignHeight / kBands;
    for (int i = 0; i < kBands; ++i) {
      // Dividing by kBands - 1 makes the last band reach the bottom colour exactly. Red runs from
      // 43 at i = 0, through 34 at i = 5 (t = 0.45), to 24 at i = 11.
      const float t = static_cast<float>(i) / (kBands - 1);
      auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
      };
      const Color c{mix(kBackgroundTop.r, kBackgroundBottom.r),
                    mix(kBackgroundTop.g, kBackgroundBottom.g),
                    mix(kBackgroundTop.b, kBackgroundBottom.b), 255};
      // Bands are stacked downwards from the top edge, with y pointing up and each position being
      // a band's centre, hence the half band. The extra unit of height makes neighbours overlap,
      // so rounding cannot open a seam.
      Place(root, "Background" + std::to_string(i),
            {0, engine::kDesignHeight / 2 - h * (static_cast<float>(i) + 0.5f)},
            {engine::kDesignWidth, h + 1})
          .Add<engine::RoundedRect>(c, 0);
    }
  }

  static void BuildTopBar(Node& root) {
    if (Node* coins = Shared(root, "CoinCounter", {-235, 612})) {
      if (auto* count = coins->Find("Count")->Get<engine::Label>()) count->SetText("1280");
      if (Node* coin = coins->Find("Coin")) {
        auto& breath = coin->Add<gb::UIAnimationBreath>();
        breath.EndValue = 1.12f;
        breath.Duration = 0.8f;
        breath.IsStartPlay = true;
      }
    }
    Place(root, "FPS", {0, 0}, {0, 0}).Add<gb::ShowFPS>();
    auto& title = AddText(root, "Title", {0, 528}, {700, 70},
                          gb::StringDefs::GetString(gb::StringKey::GameRoom), 48, kWhite);
    title.SetBold(true);
    // The title is looked up once, here, and is given the same current language as its text.
    title.SetLanguage(gb::StringDefs::CurrentLanguage());
    Animate(title.GetNode(), gb::AnimationType::FadeIn, 0.1f, engine::Ease::OutQuad, 0.4f);
  }

  // A ring filling up and the flipbook promo.
  void BuildShowcase(Node& root) {
    // The same ring picture is used twice: a faint copy as the track, and a coloured child on top
    // whose visible arc grows.
    Node& ring = Place(root, "Ring", {-205, 386}, {170, 170});
    ring.Add<engine::Sprite>("BuildOut/Common/Sprites/UI/ring", Color{255, 255, 255, 60});
    Node& fill = Place(ring, "Fill", {0, 0}, {170, 170});
    auto& fillSprite = fill.Add<engine::Sprite>("BuildOut/Common/Sprites/UI/ring", kPrimary);
    fillSprite.SetFill({engine::FillMethod::Radial360, 0, 2, true});
    auto& percent = AddText(ring, "Percent", {0, 0}, {120, 60}, "0%", 36, kWhite);
    percent.SetBold(true);
    // The callback runs long after this function has returned, so it keeps handles and looks each
    // node up again on every call, skipping one that is gone.
    engine::NodeHandle fillHandle = fill.Handle();
    engine::NodeHandle percentHandle = percent.GetNode().Handle();
    auto show = [fillHandle, percentHandle](float amount) {
      if (Node* f = fillHandle.Get()) f->Get<engine::Sprite>()->SetFillAmount(amount);
      // The cast truncates: 0.456 shows "45%", and "100%" appears only once the amount reaches 1.
      if (Node* p = percentHandle.Get())
        p->Get<engine::Label>()->SetText(std::to_string(static_cast<int>(amount * 100)) + "%");
    };
    // One round takes 2.6 seconds: 2 seconds of filling, then 0.6 seconds resting on the full ring
    // before it starts again from zero.
    engine::RunTween(
        fill, engine::tw::Repeat(engine::tw::Sequence({engine::tw::Value(0.0f, 1.0f, 2.0, show),
                                                       engine::tw::Delay(0.6)}),
                                 -1));

    Node& promo = Place(root, "Promo", {125, 386}, {288, 180});
    promo.Add<engine::Sprite>();
    auto& player = promo.Add<gb::VideoPlayer>();
    // At 6 frames a second, the 8 numbered pictures last about 1.33 seconds.
    player.frameRate = 6;
    player.SetFrames(gb::VideoPlayer::NumberedFrames("BuildOut/Common/Sprites/UI/Promo/frame_", 8));
    player.Play();
    promo.Add<gb::PlayVideo>();
    Animate(promo, gb::AnimationType::RightIn, 0.15f, engine::Ease::OutBack, 0.45f);
  }

  // The shared panel holding "Start" in every language, and two toggles.
  static void BuildLanguagePanel(Node& root) {
    Node* panel = Shared(root, "Panel", {0, -118});
    if (panel == nullptr) return;
    SetTransKey(panel, "Title", gb::TransKey::Language);
    Animate(*panel, gb::AnimationType::PopIn, 0, engine::Ease::OutBack, 0.3f);
    Node& content = *panel->Find("Content");
    for (std::size_t i = 0; i < std::size(gb::kLanguageCodes); ++i) {
      const std::string code(gb::kLanguageCodes[i]);
      // Two columns of seven: indexes 0 to 6 go left, the rest right.
      const float x = i < 7 ? -150.0f : 150.0f;
      // The row restarts in the second column: i = 6 gives 268 - 348 = -80, and i = 7 is back at
      // 268. A fifteenth language (i = 14) would land on top of the cell for i = 7, so a longer
      // list needs a new layout.
      const float y = 268.0f - 58.0f * static_cast<float>(i % 7);
      Node& cell = Place(content, code, {x, y}, {290, 54});
      Place(cell, "Code", {-112, 0}, {60, 38}).Add<engine::RoundedRect>(kSecondary, 16);
      auto& codeText = AddText(cell, "CodeText", {-112, 0}, {60, 38}, code, 22, kWhite);
      codeText.SetBold(true);
      // Looked up by the cell's own code, not the current language, so the cells differ from one
      // another whatever the player has chosen.
      auto& text = AddText(cell, "Text", {32, 0}, {216, 54},
                           gb::JsonManager::GetString(gb::StringKey::Start, code), 30, kInk);
      text.SetLanguage(code);
      text.SetAlign(engine::TextAlign::Left);
    }
    // The lowest language cells end at -80 - 27 = -107 and this row's top edge is at -160 + 38 =
    // -122, which leaves 15 units between them. One switch starts on and the other off, so both
    // looks are visible.
    AddSwitchRow(content, "MusicRow", -160, "music", gb::TransKey::Music, true);
    AddSwitchRow(content, "SoundRow", -248, "sound", gb::TransKey::SoundEffect, false);
  }

  static void AddSwitchRow(Node& content, std::string name, float y, const std::string& icon,
                           gb::TransKey key, bool on) {
    Node& row = Place(content, std::move(name), {0, y}, {560, 76});
    row.Add<engine::RoundedRect>(Color{226, 229, 250, 255}, 16);
    Node& badge = Place(row, "Badge", {-236, 0}, {60, 60});
    badge.Add<engine::RoundedRect>(kSecondary, 16);
    Place(badge, "Icon", {0, 0}, {40, 40})
        .Add<engine::Sprite>("BuildOut/Common/Sprites/UI/" + icon);
    auto& label = AddText(row, "Label", {-20, 0}, {340, 60}, "", 30, kInk);
    label.SetAlign(engine::TextAlign::Left);
    // The label is created with empty text because its wording comes from this component's key.
    label.GetNode().Add<gb::TransTxt>(key);
    if (Node* toggle = Shared(row, "Toggle", {206, 0}))
      toggle->Get<engine::Toggle>()->SetIsOn(on, false);
  }

  // The two shared buttons, and a tutorial mask that leaves only "Start" bright and pressable.
  static void BuildButtons(Node& root) {
    Node* start = Shared(root, "Button", {-172, -572});
    Node* restart = Shared(root, "ButtonSecondary", {172, -572});
    SetTransKey(start, "Label", gb::TransKey::Start);
    SetTransKey(restart, "Label", gb::TransKey::Restart);
    if (start) Animate(*start, gb::AnimationType::LeftIn, 0.2f, engine::Ease::OutCubic);
    if (restart) Animate(*restart, gb::AnimationType::RightIn, 0.25f, engine::Ease::OutCubic);

    // The strip is 162 high around y = -586, so it spans -505 to -667, the bottom edge of the
    // 1334-high canvas, and covers the centres of both buttons at -572.
    Node& maskNode = Place(root, "TutorialMask", {0, -586}, {engine::kDesignWidth, 162});
    auto& mask = maskNode.Add<gb::UIMask>(Color{12, 14, 24, 178});
    mask.SetTarget(start);
  }
};

}  // namespace

// The returned scene is already fully built, so template and text loading happen during this call.
std::unique_ptr<engine::Scene> MakeDemoScreen() {
  return std::make_unique<DemoScreen>();
}

}  // namespace app
