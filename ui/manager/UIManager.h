#pragma once
// Opens the block puzzle's UI units by path: loads a registered unit's template on its first
// open, places it under the anchor of its kind, layers it and shows it; later opens show the
// cached unit again. Pages replace pages (closing every open window), windows stack at orders
// 100, 120, ... above the page, widgets at 1000, 1020, ... above everything; items are never
// cached. Failures are error lines tagged "UIManager"; the operation then returns null.
#include <any>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClassRegistry.h"
#include "core/LogDebug.h"
#include "core/ManagerBase.h"
#include "core/UIAttribute.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "ui/manager/UIBase.h"
#include "ui/manager/UIHelper.h"
#include "ui/manager/UIRoot.h"
#include "ui/manager/UIType.h"
// Discovery finds EventManager and LogManager before this manager: its registration comes after.
#include "core/LogManager.h"

namespace gb {

class UIManager : public ManagerBase<UIManager, UIAttribute> {
 public:
  UIManager();

  // Forgets every loaded unit and resets the layering; the registry, curPage, windowSortingOrder
  // and OpenSet are kept.
  void Init(const ManagerArgs& args) override;

  // An empty `arg` shows the unit with Enable(), any other with Enable(arg).
  template <class T>
  T* OpenPage(std::string_view ui, const std::any& arg = {}) {
    return LoadUI<T>(gb::UIType::Page, ui, arg, UIRoot::GetPageAnchor());
  }
  template <class T>
  T* OpenWindow(std::string_view ui, const std::any& arg = {}) {
    return LoadUI<T>(gb::UIType::Window, ui, arg, UIRoot::GetWindowAnchor());
  }
  template <class T>
  T* OpenWidget(std::string_view ui, const std::any& arg = {}) {
    return LoadUI<T>(gb::UIType::Widget, ui, arg, UIRoot::GetWidgetAnchor());
  }
  template <class T>
  T* OpenItem(std::string_view ui, engine::Node* parentAnchor) {
    return LoadUI<T>(gb::UIType::Item, ui, {}, parentAnchor);
  }

  // Hides a page, window or widget by name (a path is cut to its last segment); items are left to
  // their owners.
  void CloseUI(gb::UIType uiType, std::string_view uiName);

  // While true the block puzzle does not let a shape be picked up.
  bool HasOpenWindow() const { return !lstOpenWindow.empty() || OpenSet; }

  // Set by the shared settings panel while it is open.
  bool OpenSet = false;

  // Read-only views for screens and tests.
  const std::string& CurPage() const { return curPage; }
  const std::vector<std::string>& OpenWindows() const { return lstOpenWindow; }
  const std::vector<std::string>& CachedWindows() const { return lstCacheWindow; }
  int WindowSortingOrder() const { return windowSortingOrder; }
  int WidgetSortingOrder() const { return widgetSortingOrder; }
  // The loaded unit object of that kind and name, or null.
  engine::Node* FindLoaded(gb::UIType uiType, std::string_view uiName) const;

 private:
  using Container = std::map<std::string, engine::NodeHandle, std::less<>>;

  template <class T>
  T* LoadUI(gb::UIType uiType, std::string_view ui, const std::any& arg,
            engine::Node* parentAnchor);
  template <class T>
  T* GetCacheCom(gb::UIType uiType, const std::string& uiName) const;

  void ResetState();
  const UIAttribute* AttributeOf(const ClassData& data) const;
  void StoreLoaded(gb::UIType uiType, const std::string& uiName, engine::Node& node);
  void ShowUI(UIBase* uiCom, gb::UIType uiType, const UIAttribute& attr, const std::any& arg);
  void SetUIHierarchy(gb::UIType uiType, engine::Node& go);
  void CloseCurPage(const std::string& openPage);
  void CloseWindow(const std::string& name);
  void CloseWidget(const std::string& name);
  void ClosePage(const std::string& name);
  void Disable(const engine::NodeHandle& go);
  void RemoveWindow();
  Container* ContainerOf(gb::UIType uiType);
  const Container* ContainerOf(gb::UIType uiType) const;
  void LogError(std::string_view text) const { LogDebug::LogError(Name, text); }

  std::string curPage;
  std::vector<std::string> lstOpenWindow;
  Container dicPageContainer;
  Container dicWindowContainer;
  std::vector<std::string> lstCacheWindow;
  Container dicWidgetContainer;
  int windowCacheCount = 10;
  int windowBaseSortingOrder = 100;
  int windowSortingOrder = 0;
  int widgetSortingOrder = 1000;
  int sortingOrderInterval = 20;
};
GB_REGISTER_CLASS(UIManager);

template <class T>
T* UIManager::LoadUI(gb::UIType uiType, std::string_view ui, const std::any& arg,
                     engine::Node* parentAnchor) {
  static_assert(std::is_base_of_v<UIBase, T>, "a UI unit's class derives from UIBase");
  const ClassData* data = GetMgrClassData(ui);
  if (data == nullptr) {
    LogError("未注册UI，无法加载");
    return nullptr;
  }
  try {
    const UIAttribute* attr = AttributeOf(*data);
    if (uiType == gb::UIType::Page) CloseCurPage(attr->UIName);
    T* unit = GetCacheCom<T>(uiType, attr->UIName);
    if (unit == nullptr) {
      unit = UIHelper::LoadUI<T>(uiType, Name, attr->UIName, attr->ModuleName, attr->View,
                                 parentAnchor);
      if (unit == nullptr) {
        LogError("LoadUI 加载UI异常,获取组件为空");
      } else {
        StoreLoaded(uiType, attr->UIName, unit->GetNode());
      }
    }
    if (unit != nullptr) ShowUI(unit, uiType, *attr, arg);
    return unit;
  } catch (const std::exception& failure) {
    LogError(std::string("LoadUI 加载UI异常:") + failure.what());
  } catch (...) {
    LogError("LoadUI 加载UI异常:unknown failure");
  }
  return nullptr;
}

template <class T>
T* UIManager::GetCacheCom(gb::UIType uiType, const std::string& uiName) const {
  engine::Node* go = FindLoaded(uiType, uiName);
  return go != nullptr ? go->Get<T>() : nullptr;
}

}  // namespace gb
