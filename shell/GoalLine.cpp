/*
 * Builds a timed text card and the button that can call it back. The first-time path checks a
 * stored flag per game and then goes through the same builder as a direct call, which neither
 * reads nor sets that flag.
 */
#include "shell/GoalLine.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "persistence/Cookie.h"
#include "shell/ShellLook.h"

namespace gb::goal {
namespace {

constexpr double kShownSeconds = 7.0;
constexpr double kFadeSeconds = 0.5;
constexpr engine::Vec2 kCard{660, 128};

// The stored key joins this prefix and the game's name; changing either makes the card appear once
// more for players who have seen it.
std::string SeenKey(std::string_view game) {
  return "GoalSeen" + std::string(game);
}

}  // namespace

engine::Node& Show(engine::Node& parent, engine::Vec2 at, std::string_view textKey) {
  // The old card is found by its node name, so the name here and in CreateChild must match.
  if (engine::Node* old = parent.Find("GoalLine")) old->Destroy();
  engine::Node& line = *parent.CreateChild("GoalLine");
  line.SetPosition(at);
  line.SetDrawingOrder(1000);  // over the board and its pieces
  engine::Node& card = look::AddRaised(line, "Card", {0, 0}, kCard, look::kPanel, 32);
  auto& text =
      look::AddLabel(card, "Text", {0, 0}, {kCard.x - 40, kCard.y - 16}, 30, look::kInk, true);
  text.SetWrap(true);
  look::SetKeyText(text, textKey);
  // The card is destroyed about 7.5 seconds after it appears, so a caller must not keep the
  // returned reference beyond that.
  engine::RunTween(line, engine::tw::Sequence({engine::tw::Delay(kShownSeconds),
                                               engine::FadeTo(line, 0, kFadeSeconds),
                                               engine::tw::Call([&line] { line.Destroy(); })}));
  return line;
}

engine::Node* ShowFirstTime(engine::Node& parent, engine::Vec2 at, std::string_view game,
                            std::string_view textKey) {
  if (Cookie::GetStringAsInt(SeenKey(game)) != 0) return nullptr;
  // Marked before the card is built, so leaving the game early still counts as seen.
  Cookie::SetString(SeenKey(game), "1");
  return &Show(parent, at, textKey);
}

engine::Node& AddHelpButton(engine::Node& parent, engine::Vec2 at, float side, engine::Color face,
                            std::function<void()> onClick) {
  engine::Node& button = look::AddRaised(parent, "BtnHelp", at, {side, side}, face, side / 2);
  auto& mark =
      look::AddLabel(button, "Label", {0, 0}, {side, side}, side * 0.55f, look::kWhite, true);
  look::SetPlainText(mark, "?");
  look::MakeButton(button, std::move(onClick));
  return button;
}

}  // namespace gb::goal
