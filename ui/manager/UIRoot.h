#pragma once
// The root of a screen's UI and its four anchors: the nodes pages, windows, widgets and game
// pieces are put under. When a root is created its anchors become the process-wide ones, which
// the manager places units under; they read as null once that screen's nodes are gone, until the
// next screen creates its root.
//
// In a screen's template: {"type": "UIRoot"} on the root, with children "PageAnchor",
// "GameAnchor", "WindowAnchor" and "WidgetAnchor" (or other paths, named in the entry).
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace gb {

class UIRoot : public engine::Component {
 public:
  UIRoot(engine::Node* page, engine::Node* window, engine::Node* widget, engine::Node* game);

  // A full-canvas root named `name` under `parent` with anchors "PageAnchor", "GameAnchor",
  // "WindowAnchor" and "WidgetAnchor", in that drawing order: game pieces above the page's
  // background, windows above both, widgets on top.
  static UIRoot& Create(engine::Node& parent, std::string name = "UIRoot");

  std::string_view TypeName() const override { return "UIRoot"; }

  // Makes "UIRoot" a template component type: {"type": "UIRoot", "PageAnchor": "Pages", ...},
  // each anchor a path below the node, by default a child named like the field.
  static void RegisterComponentType();

  engine::Node* PageAnchor;
  engine::Node* WindowAnchor;
  engine::Node* WidgetAnchor;
  engine::Node* GameAnchor;

  static engine::Node* GetPageAnchor() { return pageAnchor.Get(); }
  static engine::Node* GetWindowAnchor() { return windowAnchor.Get(); }
  static engine::Node* GetWidgetAnchor() { return widgetAnchor.Get(); }
  static engine::Node* GetGameAnchor() { return gameAnchor.Get(); }
  static engine::Node* GetUIRootAnchor() { return uiRootAnchor.Get(); }
  // The root's box in its own space, and its width and height; empty while no root exists.
  static engine::Rect RootRectTransform();
  static engine::Vec2 ScreenSize();

 protected:
  void OnAdded() override;

 private:
  static inline engine::NodeHandle pageAnchor;
  static inline engine::NodeHandle windowAnchor;
  static inline engine::NodeHandle widgetAnchor;
  static inline engine::NodeHandle gameAnchor;
  static inline engine::NodeHandle uiRootAnchor;
};

}  // namespace gb
