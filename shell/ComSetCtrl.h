#pragma once
// The settings panel: music, sound effects, language, and in a game also home and restart. Three
// looks: default, sliding merge, sliding tiles. While open the board counts as covered; closing
// the back-home dialog opened from here covers it again.
#include "core/SharedTypes.h"
#include "shell/ShellPanel.h"

namespace gb {

class ComSetCtrl : public ShellPanel {
 public:
  ComSetCtrl() { covers = true; }
  std::string_view TypeName() const override { return "ComSetCtrl"; }
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/ComSet";
  // Spawns the panel under the UI root and initialises it; null when the screen has no root.
  static ComSetCtrl* Open(SetType type1, GameType type2);

  void Init(SetType type1, GameType type2);
  void OnAudioClick();
  void OnOpenSound();
  void OnSetClick();
  void OnHomeClick();
  void OnReStartClick();
  void OnClickContinue();

  SetType setType = SetType::Home;
  GameType gameType = GameType::None;
  int Look() const { return look_; }

 protected:
  void OnOpen() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshIcons();
  void RefreshTexts();
  void ApplyLook();
  void PlayPlaceMusic();
  void OnCloseHome();
  int look_ = 0;
};

}  // namespace gb
