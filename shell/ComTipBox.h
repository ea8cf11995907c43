#pragma once
// The two-button question box every game uses (confirm / cancel), in the default look, the sliding
// merge look or the sliding-tile look.
#include <functional>
#include <string>
#include <string_view>

#include "core/SharedTypes.h"
#include "shell/ShellPanel.h"

namespace gb {

class ComTipBox : public ShellPanel {
 public:
  std::string_view TypeName() const override { return "ComTipBox"; }
  // `tip` is a text key. A sound name (group "Common") replaces the button sound of its button;
  // with isDestroy either button closes the box after its action.
  void Init(std::string_view tip, std::function<void()> ConfirmAction,
            std::function<void()> CancelAction, bool isDestroy, std::string soundConfirm,
            std::string soundCancel);
  void InitButton(std::string_view ConfirmString, std::string_view CancelString);
  // Where the keyboard's ring lands: Cancel unless the confirm is the answer that loses nothing
  // (continuing a saved game).
  void SafeChoiceIsConfirm(bool confirm);
  // Klotski: look 2; Compound: look 1; any other game: look 0.
  void initGameType(GameType type);
  int Look() const { return look_; }
  // A picture over the band, e.g. the game the question is about.
  void ShowIcon(std::string texture);

  void OnConfirmClick();
  void OnCancelClick();
  // Escape dismisses the box without either answer: a stray key must never restart a saved game.

 protected:
  void OnOpen() override;
  void ApplyLook();

 private:
  std::function<void()> confirmAction_;
  std::function<void()> cancelAction_;
  bool isDestroy_ = true;
  std::string soundConfirm_;
  std::string soundCancel_;
  int look_ = 0;
  bool answered_ = false;
  bool confirmIsSafe_ = false;
};

}  // namespace gb
