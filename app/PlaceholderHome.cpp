/*
 * Builds a small self-contained test scene in its constructor and then reacts to one button. Build
 * creates the node tree and keeps pointers to the two nodes that change later, the click counter
 * and the badge. Each press runs OnPlay, which updates the number, switches the badge's colour and
 * plays a short scale animation on it. The locale is used just for the line of text at the bottom.
 */
#include "app/PlaceholderHome.h"

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kPanel{245, 246, 255, 255};
constexpr Color kInk{42, 46, 82, 255};
constexpr Color kPrimary{255, 184, 28, 255};
constexpr Color kSecondary{91, 99, 217, 255};
constexpr Color kAccent{255, 138, 61, 255};
constexpr Color kShadow{0, 0, 0, 72};

// The language code serves twice: as the name of the row's node and as the language set on its
// label.
struct Greeting {
  const char* language;
  const char* text;
};

// One line per script family the fourteen languages use.
constexpr Greeting kGreetings[] = {
    {"CN", "简体中文：欢迎来到游戏盒"},         {"TW", "繁體中文：歡迎來到遊戲盒"},
    {"JP", "日本語：ゲームボックスへようこそ"}, {"KO", "한국어: 게임 박스에 오신 것을 환영합니다"},
    {"TH", "ภาษาไทย: ยินดีต้อนรับสู่กล่องเกม"},        {"EL", "Ελληνικά: Καλώς ήρθατε"},
    {"RU", "Русский: Добро пожаловать"},        {"VI", "Tiếng Việt: Chào mừng bạn đến"},
};

// Creates a child with a filled rectangle and returns the node, so that further children or
// components can be attached to it.
engine::Node& AddRect(engine::Node& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                      float radius) {
  engine::Node* n = parent.CreateChild(std::move(name));
  n->SetPosition(pos);
  n->SetSize(size);
  n->Add<engine::RoundedRect>(color, radius);
  return *n;
}

// Callers showing text in another language must pass its code; otherwise the label is marked "EN".
engine::Label& AddLabel(engine::Node& parent, std::string name, Vec2 pos, Vec2 size,
                        std::string text, float fontSize, Color color,
                        std::string language = "EN") {
  engine::Node* n = parent.CreateChild(std::move(name));
  n->SetPosition(pos);
  n->SetSize(size);
  auto& label = n->Add<engine::Label>(std::move(text), fontSize, color);
  label.SetLanguage(std::move(language));
  return label;
}

// counter_ and badge_ point into this scene's own tree, so their nodes must not be removed while
// the button can still be pressed.
class PlaceholderHome final : public engine::Scene {
 public:
  // locale_ has to be set before Build runs, because Build puts it into the last label.
  explicit PlaceholderHome(std::string locale) : locale_(std::move(locale)) { Build(); }

 private:
  void Build() {
    engine::Node& root = Root();
    root.SetSize({engine::kDesignWidth, engine::kDesignHeight});
    AddRect(root, "Background", {0, 0}, {engine::kDesignWidth, engine::kDesignHeight},
            {43, 47, 99, 255}, 0);

    auto& title =
        AddLabel(root, "Title", {0, 520}, {700, 110}, "Game Box", 80, {255, 255, 255, 255});
    title.SetBold(true);

    engine::Node* star = root.CreateChild("Star");
    star->SetPosition({0, 330});
    star->SetSize({200, 200});
    star->Add<engine::Sprite>("BuildOut/Common/Sprites/Star");
    // A full turn every 6 seconds: it ends at the angle where it began, so the repeat shows no
    // jump.
    engine::RunTween(*star, engine::tw::Repeat(engine::RotateTo(*star, -360, 6.0), -1), "allTween");

    // Created before the button so that it lies beneath it, and placed 8 units lower (132 against
    // 140) so that its lower edge shows.
    AddRect(root, "PlayShadow", {0, 132}, {380, 116}, kShadow, 32);
    engine::Node& play = AddRect(root, "Play", {0, 140}, {380, 116}, kPrimary, 32);
    auto& playLabel = AddLabel(play, "Label", {0, 0}, {360, 100}, "Play", 44, {58, 42, 0, 255});
    playLabel.SetBold(true);
    counter_ = &AddLabel(root, "Clicks", {0, 30}, {600, 60}, "0", 34, {184, 190, 230, 255});
    badge_ = &AddRect(root, "Badge", {0, -60}, {120, 60}, kSecondary, 16);
    // The handler is attached after counter_ and badge_ are set, since OnPlay uses both without
    // testing them.
    play.Add<engine::Button>([this] { OnPlay(); });

    engine::Node& card = AddRect(root, "Languages", {0, -370}, {690, 520}, kPanel, 40);
    // Eight rows, 60 apart, fill the 520-high card: the first is centred at 215 and the last at
    // 215 - 420 = -205, inside the edges at 260 and -260. A ninth would sit at -265 and spill out,
    // so more lines need a taller card or a smaller step.
    float y = 215;
    for (const Greeting& g : kGreetings) {
      AddLabel(card, g.language, {0, y}, {650, 54}, g.text, 30, kInk, g.language);
      y -= 60;
    }
    AddLabel(root, "Current", {0, -645}, {700, 44}, "locale: " + locale_, 26, {184, 190, 230, 255});
  }

  void OnPlay() {
    ++clicks_;
    counter_->SetText(std::to_string(clicks_));
    // Odd counts give the accent colour and even counts the secondary one, which matches the
    // badge's first colour at zero clicks.
    badge_->Get<engine::RoundedRect>()->SetColor(clicks_ % 2 ? kAccent : kSecondary);
    engine::Node& b = *badge_;
    // Grows to 1.3 in 0.12 seconds and settles back in 0.2. Both targets are absolute scales, so
    // the sequence finishes at normal size whatever scale it started from.
    engine::RunTween(b,
                     engine::tw::Sequence({engine::ScaleTo(b, 1.3f, 0.12, engine::Ease::OutQuad),
                                           engine::ScaleTo(b, 1.0f, 0.2, engine::Ease::OutBack)}));
  }

  std::string locale_;
  int clicks_ = 0;
  engine::Label* counter_ = nullptr;
  engine::Node* badge_ = nullptr;
};

}  // namespace

std::unique_ptr<engine::Scene> MakePlaceholderHome(std::string locale) {
  return std::make_unique<PlaceholderHome>(std::move(locale));
}

}  // namespace app
