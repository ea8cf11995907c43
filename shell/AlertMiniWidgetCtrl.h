#pragma once
// The mini alert: a message line that rises and fades, at most one new line per 0.5 s; a message
// arriving sooner is dropped.
#include <any>
#include <string>
#include <string_view>

#include "engine/scene/NodeHandle.h"
#include "ui/manager/UIWidget.h"

namespace gb {

class AlertMiniWidgetCtrl : public UIWidget {
 public:
  // The unit's registry path and its template within the "Common" module.
  static constexpr std::string_view kPath = "UI/AlertMiniWidget";
  using UIBase::Enable;
  // Opens the widget on the current screen once, then shows `msg` (a text already in the
  // player's language) on it.
  static void Show(std::string_view msg);
  // The open instance on the current screen, or null.
  static AlertMiniWidgetCtrl* Current();

  void Enable(const std::any& arg) override;
  // False when the message was dropped.
  bool ShowMessage(std::string_view msg);
  bool isCanTip = true;

  static constexpr std::string_view kMessageTemplate = "BuildOut/Common/Templates/UI/AlertMiniMsg";

 protected:
  void OnDestroy() override;

 private:
  static inline engine::NodeHandle alertMinCtrl;
};
GB_REGISTER_CLASS(AlertMiniWidgetCtrl,
                  ::gb::UIAttribute("Common", std::string(AlertMiniWidgetCtrl::kPath)));

}  // namespace gb
