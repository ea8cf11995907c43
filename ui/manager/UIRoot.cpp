/*
 * Builds a screen's UI root, either in code through Create or from a template entry, and publishes
 * its anchors to the rest of the program. Both ways end in adding a UIRoot component, whose
 * OnAdded copies the anchors into static handles. A later root overwrites those handles, so the
 * newest one receives the units opened from then on.
 */
#include "ui/manager/UIRoot.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/TemplateFields.h"

namespace gb {
namespace {

constexpr engine::Vec2 kCanvas{750, 1334};

engine::NodeHandle HandleOf(engine::Node* node) {
  return node != nullptr ? node->Handle() : engine::NodeHandle{};
}

engine::Node* CreateAnchor(engine::Node& root, std::string name) {
  engine::Node* anchor = root.CreateChild(std::move(name));
  anchor->SetSize(root.Size());
  return anchor;
}

// Same order as the constructor's parameters, because the template path passes the anchors on by
// index.
constexpr std::array<std::string_view, 4> kAnchorFields = {"PageAnchor", "WindowAnchor",
                                                           "WidgetAnchor", "GameAnchor"};

// The anchor at `path` below the root; a named path that is missing is a template fault.
engine::Node* FindAnchor(engine::Node& root, std::string_view field,
                         const std::optional<std::string>& path) {
  // Without a path in the entry, the field name itself is looked up, such as "PageAnchor".
  engine::Node* anchor = root.Find(path ? std::string_view(*path) : field);
  if (anchor == nullptr) {
    engine::ReportTemplateError(
        root, "UIRoot: no " + std::string(field) + " at " + (path ? *path : std::string(field)));
  }
  return anchor;
}

}  // namespace

UIRoot::UIRoot(engine::Node* page, engine::Node* window, engine::Node* widget, engine::Node* game)
    : PageAnchor(page), WindowAnchor(window), WidgetAnchor(widget), GameAnchor(game) {}

UIRoot& UIRoot::Create(engine::Node& parent, std::string name) {
  engine::Node* root = parent.CreateChild(std::move(name));
  // Set before the anchors are made, since CreateAnchor copies the root's size; each anchor
  // becomes 750 by 1334.
  root->SetSize(kCanvas);
  engine::Node* page = CreateAnchor(*root, "PageAnchor");
  engine::Node* game = CreateAnchor(*root, "GameAnchor");
  engine::Node* window = CreateAnchor(*root, "WindowAnchor");
  engine::Node* widget = CreateAnchor(*root, "WidgetAnchor");
  // The argument order follows the constructor, not the creation order above, which decides what
  // is drawn on top.
  return root->Add<UIRoot>(page, window, widget, game);
}

// A null anchor becomes an empty handle, replacing the one a previous root left, so its getter
// returns null rather than a node of another screen.
void UIRoot::OnAdded() {
  pageAnchor = HandleOf(PageAnchor);
  windowAnchor = HandleOf(WindowAnchor);
  widgetAnchor = HandleOf(WidgetAnchor);
  gameAnchor = HandleOf(GameAnchor);
  uiRootAnchor = GetNode().Handle();
}

void UIRoot::RegisterComponentType() {
  // The callback keeps a handle and its own copy of the paths, because it runs after this
  // function's locals are gone.
  engine::RegisterComponentType("UIRoot", [](engine::Node& node, const nlohmann::json& entry) {
    engine::TemplateFields fields(node, entry, "UIRoot");
    std::array<std::optional<std::string>, 4> paths;
    for (std::size_t i = 0; i < paths.size(); ++i) paths[i] = fields.String(kAnchorFields[i]);
    // The anchors are children, and overrides may still rename them: look once all is built.
    engine::RunWhenTemplateBuilt([handle = node.Handle(), paths] {
      engine::Node* root = handle.Get();
      // Nothing is added when the node has gone meanwhile or already carries a UIRoot.
      if (root == nullptr || root->Get<UIRoot>() != nullptr) return;
      std::array<engine::Node*, 4> anchors{};
      for (std::size_t i = 0; i < anchors.size(); ++i)
        anchors[i] = FindAnchor(*root, kAnchorFields[i], paths[i]);
      // A missing anchor has been reported but does not stop the root from being added; that
      // anchor is simply null.
      root->Add<UIRoot>(anchors[0], anchors[1], anchors[2], anchors[3]);
    });
  });
}

engine::Rect UIRoot::RootRectTransform() {
  engine::Node* root = uiRootAnchor.Get();
  return root != nullptr ? root->LocalBox() : engine::Rect{};
}

engine::Vec2 UIRoot::ScreenSize() {
  engine::Node* root = uiRootAnchor.Get();
  return root != nullptr ? root->Size() : engine::Vec2{};
}

}  // namespace gb
