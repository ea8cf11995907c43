#pragma once
// What the bridge shows the player. The shell implements it with its panels (the short tip over the
// UI root and the mini alert); until one is installed, and in tests that do not care, the texts
// only go to the log.
#include <string_view>

namespace gb {

class BridgeUi {
 public:
  virtual ~BridgeUi() = default;

  // The short tip over the UI root with the text of `key` (a StringKey).
  virtual void ShowTip(std::string_view key) = 0;
  // The mini alert with the text of `key`.
  virtual void ShowAlert(std::string_view key) = 0;

  // The installed one is not owned; the shell keeps it alive while installed. nullptr restores the
  // logging default.
  static void Install(BridgeUi* ui);
  static BridgeUi& Current();
};

}  // namespace gb
