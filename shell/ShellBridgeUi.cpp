/*
 * Resolves the bridge's text keys into messages; the alert is translated here, the tip inside
 * Util::ShowTip.
 */
#include "shell/ShellBridgeUi.h"

#include "shell/AlertMiniWidgetCtrl.h"
#include "shell/Util.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

void ShellBridgeUi::ShowTip(std::string_view key) {
  Util::ShowTip(key);
}

void ShellBridgeUi::ShowAlert(std::string_view key) {
  AlertMiniWidgetCtrl::Show(StringDefs::GetString(key));
}

}  // namespace gb
