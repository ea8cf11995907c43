#pragma once
// The back-to-home confirmation every game opens from its home button. While open the board
// counts as covered; closing raises "EventCloseHome".
#include "core/SharedTypes.h"
#include "shell/ShellPanel.h"

namespace gb {

class BackHome : public ShellPanel {
 public:
  BackHome() { covers = true; }
  std::string_view TypeName() const override { return "BackHome"; }
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/BackHome";
  static BackHome* Open(GameType type);
  // Leaves the game for the home screen of this build, without asking.
  static void GoHome();

  // Klotski: the second picture set and text style; Compound: the first set and the tip colour.
  void FreshType(GameType type);
  void OnCancelClick();
  void OnHomeClick();

 protected:
  void OnOpen() override;
  void OnDisable() override;

 private:
  bool closed_ = false;
};

}  // namespace gb
