#pragma once
// Small units standing in for the block puzzle's: each writes what the manager asks of it into a
// shared journal, so a test can check the order of shows and hides across units.
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ClassRegistry.h"
#include "core/UIAttribute.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "ui/manager/UIItem.h"
#include "ui/manager/UIPage.h"
#include "ui/manager/UIWidget.h"
#include "ui/manager/UIWindow.h"

namespace gb::test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

template <class Kind>
class JournalUnit : public Kind {
 public:
  void Enable() override { Journal().push_back("Enable " + this->UIName); }
  void Enable(const std::any& arg) override {
    lastArg = std::any_cast<int>(arg);  // the test units are opened with integers
    Journal().push_back("Enable " + this->UIName + " " + std::to_string(lastArg));
  }
  void Disable() override { Journal().push_back("Disable " + this->UIName); }

  int lastArg = 0;
};

class TestPageCtrl : public JournalUnit<UIPage> {};
GB_REGISTER_CLASS(TestPageCtrl, ::gb::UIAttribute("Tetris", "UI/TestPage"));

class OtherPageCtrl : public JournalUnit<UIPage> {};
GB_REGISTER_CLASS(OtherPageCtrl, ::gb::UIAttribute("Tetris", "UI/OtherPage"));

class AlphaWindowCtrl : public JournalUnit<UIWindow> {};
GB_REGISTER_CLASS(AlphaWindowCtrl, ::gb::UIAttribute("Tetris", "UI/AlphaWindow"));

class BetaWindowCtrl : public JournalUnit<UIWindow> {};
GB_REGISTER_CLASS(BetaWindowCtrl, ::gb::UIAttribute("Tetris", "UI/BetaWindow"));

class GammaWindowCtrl : public JournalUnit<UIWindow> {};
GB_REGISTER_CLASS(GammaWindowCtrl, ::gb::UIAttribute("Tetris", "UI/GammaWindow"));

class ToastWidgetCtrl : public JournalUnit<UIWidget> {};
GB_REGISTER_CLASS(ToastWidgetCtrl, ::gb::UIAttribute("Tetris", "UI/ToastWidget"));

class CellItemCtrl : public JournalUnit<UIItem> {};
GB_REGISTER_CLASS(CellItemCtrl, ::gb::UIAttribute("Tetris", "Game/CellItem"));

// Registered, but its template does not exist.
class GhostWindowCtrl : public JournalUnit<UIWindow> {};
GB_REGISTER_CLASS(GhostWindowCtrl, ::gb::UIAttribute("Tetris", "UI/GhostWindow"));

// Registered without a module.
class NoModuleWindowCtrl : public JournalUnit<UIWindow> {};
GB_REGISTER_CLASS(NoModuleWindowCtrl, ::gb::UIAttribute("", "UI/NoModuleWindow"));

class ThrowingWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  void Enable() override { throw std::runtime_error("no score to show"); }
};
GB_REGISTER_CLASS(ThrowingWindowCtrl, ::gb::UIAttribute("Tetris", "UI/ThrowingWindow"));

// Binds the shared window panel, one path of which is missing and one names the wrong kind.
class BoundWindowCtrl : public UIWindow {
 public:
  const ComponentPathTable* ComponentPaths() const override {
    static const auto table = ComponentPathTable::Of<BoundWindowCtrl>({
        {&BoundWindowCtrl::root, ""},
        {&BoundWindowCtrl::panel, "Panel"},
        {&BoundWindowCtrl::missing, "Panel/Subtitle"},
        {&BoundWindowCtrl::title, "Panel/Title"},
        {&BoundWindowCtrl::titleButton, "Panel/Title"},
        {&BoundWindowCtrl::SetClose, "Panel/Close"},
    });
    return &table;
  }
  void SetClose(engine::Button* button) { close = button; }

  engine::Node* root = nullptr;
  engine::Node* panel = nullptr;
  engine::Label* missing = nullptr;
  engine::Label* title = nullptr;
  engine::Button* titleButton = nullptr;
  engine::Button* close = nullptr;
};
GB_REGISTER_CLASS(BoundWindowCtrl, ::gb::UIAttribute("Tetris", "UI/BoundWindow"));

// Eleven distinct windows for the cache limit.
template <int N>
class StackWindowCtrl : public JournalUnit<UIWindow> {};
#define GB_STACK_WINDOW(N)                         \
  using Stack##N##WindowCtrl = StackWindowCtrl<N>; \
  GB_REGISTER_CLASS(Stack##N##WindowCtrl, ::gb::UIAttribute("Tetris", "UI/Stack" #N))
GB_STACK_WINDOW(0);
GB_STACK_WINDOW(1);
GB_STACK_WINDOW(2);
GB_STACK_WINDOW(3);
GB_STACK_WINDOW(4);
GB_STACK_WINDOW(5);
GB_STACK_WINDOW(6);
GB_STACK_WINDOW(7);
GB_STACK_WINDOW(8);
GB_STACK_WINDOW(9);
GB_STACK_WINDOW(10);
#undef GB_STACK_WINDOW

}  // namespace gb::test
