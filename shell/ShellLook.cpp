/*
 * Creates nodes with one drawing component each and puts localised text into labels. The builders
 * hang each new node under the given parent, which owns it, and return a reference for further
 * set-up. Text goes through the setters, which choose the language before the string so that the
 * font suits it.
 */
#include "shell/ShellLook.h"

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/TransTxt.h"

namespace gb::look {

// "UI/coin" becomes "BuildOut/Common/Sprites/UI/coin", while "Coin" becomes
// "BuildOut/Common/Sprites/Home/Coin".
std::string HomeSprite(std::string_view name) {
  // The box's shared icons live beside the home's own pictures.
  if (name.starts_with("UI/")) return "BuildOut/Common/Sprites/" + std::string(name);
  return "BuildOut/Common/Sprites/Home/" + std::string(name);
}

engine::Node& AddRect(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                      engine::Color color, float radius) {
  engine::Node* n = parent.CreateChild(std::move(name));
  n->SetPosition(pos);
  n->SetSize(size);
  n->Add<engine::RoundedRect>(color, radius);
  return *n;
}

engine::Node& AddRaised(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        engine::Color color, float radius) {
  // The shadow must be created first to lie behind the shape, and it copies the name, which is
  // moved only on the next line. "Card" at (10, 100) gets "CardShadow" at (10, 92).
  AddRect(parent, name + "Shadow", pos + kShadowOffset, size, kShadow, radius);
  return AddRect(parent, std::move(name), pos, size, color, radius);
}

engine::Node& AddSprite(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        std::string_view homeSprite) {
  engine::Node* n = parent.CreateChild(std::move(name));
  n->SetPosition(pos);
  n->SetSize(size);
  n->Add<engine::Sprite>(HomeSprite(homeSprite));
  return *n;
}

engine::Label& AddLabel(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        float fontSize, engine::Color color, bool bold) {
  engine::Node* n = parent.CreateChild(std::move(name));
  n->SetPosition(pos);
  n->SetSize(size);
  // Starts empty; the caller fills it with SetKeyText or SetPlainText.
  auto& label = n->Add<engine::Label>(std::string(), fontSize, color);
  label.SetBold(bold);
  label.SetWrap(true);
  label.SetLanguage(StringDefs::CurrentLanguage());
  return label;
}

void SetKeyText(engine::Label& label, std::string_view key) {
  engine::Node& node = label.GetNode();
  if (auto* trans = node.Get<TransTxt>()) {
    // A self-translating text keeps following the language when the key is one of its own.
    if (auto transKey = TransTxt::KeyNamed(key)) {
      trans->SetTransKey(*transKey);
      trans->Refresh();
      return;
    }
    // The key is unknown to TransTxt, so the component is removed; left in place, it could put its
    // old text back at its next refresh.
    node.Remove<TransTxt>();
  }
  label.SetLanguage(StringDefs::CurrentLanguage());
  label.SetText(StringDefs::GetString(key));
}

void SetPlainText(engine::Label& label, std::string text) {
  label.SetLanguage(StringDefs::CurrentLanguage());
  label.SetText(std::move(text));
}

engine::Button& MakeButton(engine::Node& node, std::function<void()> onClick) {
  // Reuses a button already on the node, so calling this again swaps the handler instead of adding
  // a second component.
  auto& button = node.GetOrAdd<engine::Button>();
  button.onClick = std::move(onClick);
  return button;
}

}  // namespace gb::look
