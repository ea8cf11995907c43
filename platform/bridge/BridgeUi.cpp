/*
 * Keeps one process-wide pointer to the installed UI and hands out a reference on request,
 * substituting a static logging object while the pointer is null, so callers need no null test.
 */
#include "platform/bridge/BridgeUi.h"

#include <string>

#include "core/LogDebug.h"

namespace gb {

namespace {

class LoggingBridgeUi final : public BridgeUi {
 public:
  void ShowTip(std::string_view key) override { LogDebug::Log("tip: " + std::string(key)); }
  void ShowAlert(std::string_view key) override { LogDebug::Log("alert: " + std::string(key)); }
};

BridgeUi*& Installed() {
  static BridgeUi* ui = nullptr;
  return ui;
}

}  // namespace

void BridgeUi::Install(BridgeUi* ui) {
  Installed() = ui;
}

BridgeUi& BridgeUi::Current() {
  static LoggingBridgeUi fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

}  // namespace gb
