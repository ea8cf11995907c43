#include "shell/ShellPanel.h"

#include <algorithm>
#include <string>

#include "core/LogDebug.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "ui/manager/UIManager.h"

namespace gb {

std::vector<ShellPanel*>& ShellPanel::Stack() {
  // Never destroyed: the scene manager, a static made before the first panel, frees the last
  // screen's panels at exit, after a function-local vector here would already be gone.
  static auto* stack = new std::vector<ShellPanel*>();
  return *stack;
}

ShellPanel* ShellPanel::Top() {
  return Stack().empty() ? nullptr : Stack().back();
}

bool ShellPanel::CloseTop() {
  if (ShellPanel* top = Top()) {
    top->OnEscape();
    return true;
  }
  // The UI manager's windows lie below the shared panels: they come next.
  UIManager& ui = UIManager::Inst();
  if (ui.OpenWindows().empty()) return false;
  const std::string name = ui.OpenWindows().back();
  ui.CloseUI(UIType::Window, name);
  return true;
}

void ShellPanel::ClosePanel() {
  GetNode().Destroy();
}

bool ShellPanel::AnyCovering() {
  return std::any_of(Stack().begin(), Stack().end(), [](ShellPanel* p) { return p->covers; });
}

void ShellPanel::OnEnable() {
  Stack().push_back(this);
  if (!opened_) {
    opened_ = true;
    // The card's corner button closes the panel unless the panel gives it another meaning.
    if (engine::Node* close = GetNode().Find("Content/Close")) {
      auto& button = close->GetOrAdd<engine::Button>();
      if (!button.onClick) button.onClick = [this] { ClosePanel(); };
    }
    OnOpen();
  }
  if (covers) UIManager::Inst().OpenSet = true;
  PlayOpenMotion();
}

void ShellPanel::OnDisable() {
  auto& stack = Stack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  if (covers && !AnyCovering()) UIManager::Inst().OpenSet = false;
}

void ShellPanel::PlayOpenMotion() {
  if (engine::Node* mask = GetNode().Find("Mask")) {
    mask->SetOpacity(0);
    engine::RunTween(*mask, engine::FadeTo(*mask, 1, 0.25));
  }
  if (engine::Node* content = GetNode().Find("Content")) {
    content->SetScale(0.8f);
    engine::RunTween(*content, engine::ScaleTo(*content, 1.0f, 0.25, engine::Ease::OutBack));
  }
}

engine::Node* ShellPanel::Child(std::string_view path) const {
  engine::Node* found = GetNode().Find(path);
  if (found == nullptr) {
    LogDebug::LogError(GetNode().Name(), "missing child " + std::string(path));
  }
  return found;
}

engine::Label* ShellPanel::LabelAt(std::string_view path) const {
  engine::Node* node = Child(path);
  engine::Label* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  if (node != nullptr && label == nullptr) {
    LogDebug::LogError(GetNode().Name(), "no text at " + std::string(path));
  }
  return label;
}

engine::Button* ShellPanel::ButtonAt(std::string_view path) const {
  engine::Node* node = Child(path);
  return node != nullptr ? &node->GetOrAdd<engine::Button>() : nullptr;
}

}  // namespace gb
