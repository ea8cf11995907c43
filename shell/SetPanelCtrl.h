#pragma once
// The language panel of the settings: fourteen buttons, each named by its language code, the
// current one marked. Choosing stores the code and announces the change before the panel goes.
#include <string_view>

#include "core/SharedTypes.h"
#include "shell/ShellPanel.h"

namespace gb {

class SetPanelCtrl : public ShellPanel {
 public:
  std::string_view TypeName() const override { return "SetPanelCtrl"; }
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/SetPanel";
  // `lookOf` chooses the look (sliding merge or sliding tiles; any other game the default).
  static SetPanelCtrl* Open(GameType lookOf);

  void FreshType(GameType type);
  void OnChooseClick(std::string_view type);
  GameType gameType = GameType::None;

 protected:
  void OnOpen() override;

 private:
  void Refresh();
};

}  // namespace gb
