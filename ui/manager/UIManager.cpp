/*
 * Shows and closes UI units and keeps the records this needs: handles of loaded units by name, the
 * open windows, the windows in load order, and one running drawing order each for windows and
 * widgets. ShowUI takes a layer for a window or widget, then calls the unit's Enable. CloseUI
 * picks the closer for the kind, which gives such a layer back, calls the unit's Disable and
 * deactivates its node. Closed units keep their container entry, except that closing a window may
 * evict an old hidden one.
 */
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gb {
namespace {

// "Game/PauseWindow" gives "PauseWindow"; a name without a slash comes back whole. The result is a
// copy, so it outlives changes to the string the view came from.
std::string LastSegment(std::string_view name) {
  const auto slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

UIManager::UIManager() {
  Name = "UIManager";
}

void UIManager::Init(const ManagerArgs& /*args*/) {
  ResetState();
}

// Forgets the handles without disabling or destroying the units behind them. curPage keeps its
// name, which is why CloseCurPage looks the page up before closing it.
void UIManager::ResetState() {
  Name = "UIManager";
  lstOpenWindow.clear();
  dicPageContainer.clear();
  dicWindowContainer.clear();
  lstCacheWindow.clear();
  dicWidgetContainer.clear();
  windowCacheCount = 10;
  windowBaseSortingOrder = 100;
  widgetSortingOrder = 1000;
  sortingOrderInterval = 20;
}

const UIAttribute* UIManager::AttributeOf(const ClassData& data) const {
  const auto* attr = dynamic_cast<const UIAttribute*>(data.Attribute.get());
  if (attr == nullptr) throw std::logic_error("the registry entry carries no UIAttribute");
  return attr;
}

// Null means the kind is not cached; callers must test for it, as Item has no container.
UIManager::Container* UIManager::ContainerOf(gb::UIType uiType) {
  return const_cast<Container*>(std::as_const(*this).ContainerOf(uiType));
}

const UIManager::Container* UIManager::ContainerOf(gb::UIType uiType) const {
  switch (uiType) {
    case gb::UIType::Page:
      return &dicPageContainer;
    case gb::UIType::Window:
      return &dicWindowContainer;
    case gb::UIType::Widget:
      return &dicWidgetContainer;
    case gb::UIType::Item:
      return nullptr;
  }
  return nullptr;
}

engine::Node* UIManager::FindLoaded(gb::UIType uiType, std::string_view uiName) const {
  const Container* container = ContainerOf(uiType);
  if (container == nullptr) return nullptr;
  auto it = container->find(uiName);
  if (it == container->end()) return nullptr;
  engine::Node* go = it->second.Get();
  // A unit whose screen went away (or that is being destroyed) is no longer cached.
  return go != nullptr && !go->IsDestroyed() ? go : nullptr;
}

void UIManager::StoreLoaded(gb::UIType uiType, const std::string& uiName, engine::Node& node) {
  Container* container = ContainerOf(uiType);
  if (container == nullptr) return;
  // Replaces a stale handle left under the same name, which a plain insert would keep.
  container->insert_or_assign(uiName, node.Handle());
  if (uiType != gb::UIType::Window) return;
  // A window loaded again (its earlier object was lost) counts once, as the newest.
  std::erase(lstCacheWindow, uiName);
  lstCacheWindow.push_back(uiName);
}

void UIManager::ShowUI(UIBase* uiCom, gb::UIType uiType, const UIAttribute& attr,
                       const std::any& arg) {
  if (uiCom == nullptr) return;
  // The open list and the layer are both updated before Enable runs, so a unit that closes itself
  // there finds its records complete.
  if (uiType == gb::UIType::Window) lstOpenWindow.push_back(attr.UIName);
  engine::Node& go = uiCom->GetNode();
  go.SetActive(true);
  if (uiType == gb::UIType::Item) return;  // its owner initialises it
  SetUIHierarchy(uiType, go);
  go.SetSiblingIndex(-1);
  if (arg.has_value()) {
    uiCom->Enable(arg);
  } else {
    uiCom->Enable();
  }
}

void UIManager::SetUIHierarchy(gb::UIType uiType, engine::Node& go) {
  int order = 0;
  switch (uiType) {
    case gb::UIType::Page:
    case gb::UIType::Item:
      return;
    case gb::UIType::Window:
      // Takes the current value, then advances it: from a base of 100 with an interval of 20, the
      // first window gets 100, the second 120, and the counter stands at 140.
      order = windowSortingOrder;
      windowSortingOrder += sortingOrderInterval;
      break;
    case gb::UIType::Widget:
      order = widgetSortingOrder;
      widgetSortingOrder += sortingOrderInterval;
      break;
  }
  // The order sorts the unit among its siblings for drawing and for touches alike.
  go.SetDrawingOrder(order);
}

void UIManager::CloseCurPage(const std::string& openPage) {
  if (!curPage.empty()) {
    // Works on a copy because CloseWindow erases from lstOpenWindow, which would invalidate the
    // iterators. Windows close newest first, and before the page beneath them.
    const std::vector<std::string> open = lstOpenWindow;
    for (auto it = open.rbegin(); it != open.rend(); ++it) CloseUI(gb::UIType::Window, *it);
    // A page forgotten with its screen (Init) has nothing left to close.
    if (FindLoaded(gb::UIType::Page, curPage) != nullptr) CloseUI(gb::UIType::Page, curPage);
  }
  // Restarts the layers for the new page, whatever the counter had reached.
  windowSortingOrder = windowBaseSortingOrder;
  curPage = openPage;
}

void UIManager::CloseUI(gb::UIType uiType, std::string_view uiName) {
  const std::string name = LastSegment(uiName);
  switch (uiType) {
    case gb::UIType::Widget:
      CloseWidget(name);
      break;
    case gb::UIType::Window:
      CloseWindow(name);
      break;
    case gb::UIType::Page:
      ClosePage(name);
      break;
    case gb::UIType::Item:
      break;
  }
}

void UIManager::CloseWidget(const std::string& name) {
  auto it = dicWidgetContainer.find(name);
  if (it == dicWidgetContainer.end()) {
    LogError("加载UI异常,不存在该部件" + name);
    return;
  }
  // Only a shown widget gives its layer back: closing a hidden one again must not lower the
  // order the next widget gets below a widget still on screen.
  engine::Node* go = it->second.Get();
  if (go != nullptr && go->IsActiveSelf()) widgetSortingOrder -= sortingOrderInterval;
  Disable(it->second);
}

void UIManager::CloseWindow(const std::string& name) {
  auto it = dicWindowContainer.find(name);
  if (it == dicWindowContainer.end()) {
    LogError("加载UI异常,不存在该窗口" + name);
    return;
  }
  // Likewise only a window that is open gives its layer back.
  auto open = std::find(lstOpenWindow.begin(), lstOpenWindow.end(), name);
  // Both records change before Disable runs, so a window that closes itself again from its Disable
  // is no longer listed and the order drops only once.
  if (open != lstOpenWindow.end()) {
    windowSortingOrder -= sortingOrderInterval;
    lstOpenWindow.erase(open);
  }
  Disable(it->second);
  // Runs after the window is hidden, so the one just closed can be evicted as well.
  RemoveWindow();
}

void UIManager::ClosePage(const std::string& name) {
  auto it = dicPageContainer.find(name);
  if (it == dicPageContainer.end()) {
    LogError("加载UI异常,不存在该页面" + name);
    return;
  }
  Disable(it->second);
}

// Takes a handle rather than a node so that it can be resolved a second time after the unit's own
// code has run.
void UIManager::Disable(const engine::NodeHandle& handle) {
  engine::Node* go = handle.Get();
  UIBase* unit = go != nullptr ? go->Get<UIBase>() : nullptr;
  if (unit == nullptr) {
    LogError("获取游戏对象上组件为空");
  } else {
    unit->Disable();
  }
  // Disable may have closed or destroyed the unit itself.
  if (engine::Node* still = handle.Get()) still->SetActive(false);
}

void UIManager::RemoveWindow() {
  // With a limit of 10, the eleventh loaded window triggers an eviction. At most one goes per
  // call, the oldest that is not active; if all are active, the cache stays over the limit until a
  // later close.
  if (static_cast<int>(lstCacheWindow.size()) <= windowCacheCount) return;
  for (auto it = lstCacheWindow.begin(); it != lstCacheWindow.end(); ++it) {
    auto found = dicWindowContainer.find(*it);
    engine::Node* go = found != dicWindowContainer.end() ? found->second.Get() : nullptr;
    if (go != nullptr && go->IsActiveSelf()) continue;
    // A window whose node is already gone skips this step, but its records are still dropped and
    // it counts as the one evicted.
    if (go != nullptr) go->Destroy();
    if (found != dicWindowContainer.end()) dicWindowContainer.erase(found);
    lstCacheWindow.erase(it);
    // The erase has invalidated the iterator, so the loop must not go on.
    return;
  }
}

}  // namespace gb
