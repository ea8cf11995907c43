/*
 * Puts a two-button question to the player and runs the action given for the chosen button. Init
 * supplies the text, the actions and the sounds; InitButton, initGameType, ShowIcon and
 * SafeChoiceIsConfirm adjust the wording, colours, picture and keyboard focus. With isDestroy the
 * first answer closes the box and later clicks are ignored; without it the box stays and can be
 * answered again.
 */
#include "shell/ComTipBox.h"
#include "shell/GameCatalogue.h"

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "resources/SoundManager.h"
#include "shell/ShellLook.h"

namespace gb {
namespace {

struct LookColours {
  engine::Color header;
  engine::Color confirm;
  engine::Color confirmInk;
};

// Ordered by look index, 0 to 2. Look 2 alone puts white text on its confirm button; the others
// share the primary ink.
constexpr LookColours kLooks[] = {
    {look::kSecondary, look::kPrimary, look::kPrimaryInk},
    {look::kAccentMerge, look::kAccentMerge, look::kPrimaryInk},
    {look::kAccentSliding, look::kAccentSliding, look::kWhite},
};

void PlayNamedOrButton(const std::string& sound) {
  if (sound.empty()) {
    SoundManager::Inst().PlayButton();
  } else {
    SoundManager::Inst().PlaySound("Common", sound, false, -1);
  }
}

}  // namespace

void ComTipBox::OnOpen() {
  if (auto* confirm = ButtonAt("Content/Confirm")) confirm->onClick = [this] { OnConfirmClick(); };
  if (auto* cancel = ButtonAt("Content/Cancel")) cancel->onClick = [this] { OnCancelClick(); };
  // Applies the stored choice again, so SafeChoiceIsConfirm has its effect whether it was called
  // before or after the box opened.
  SafeChoiceIsConfirm(confirmIsSafe_);
}

void ComTipBox::SafeChoiceIsConfirm(bool confirm) {
  // Stored ahead of the button check, so the choice is kept even when the buttons cannot be found
  // yet.
  confirmIsSafe_ = confirm;
  auto* yes = ButtonAt("Content/Confirm");
  auto* no = ButtonAt("Content/Cancel");
  if (yes == nullptr || no == nullptr) return;
  // Both roles are set each time, so that changing the choice does not leave two buttons marked
  // First.
  yes->SetFocusRole(confirm ? engine::FocusRole::First : engine::FocusRole::Normal);
  no->SetFocusRole(confirm ? engine::FocusRole::Normal : engine::FocusRole::First);
}

void ComTipBox::Init(std::string_view tip, std::function<void()> ConfirmAction,
                     std::function<void()> CancelAction, bool isDestroy, std::string soundConfirm,
                     std::string soundCancel) {
  confirmAction_ = std::move(ConfirmAction);
  cancelAction_ = std::move(CancelAction);
  isDestroy_ = isDestroy;
  soundConfirm_ = std::move(soundConfirm);
  soundCancel_ = std::move(soundCancel);
  // Lets a box that is set up again with Init take a new answer.
  answered_ = false;
  if (auto* text = LabelAt("Content/TipText")) look::SetKeyText(*text, tip);
}

// Both arguments are text keys, like the tip, and not finished text.
void ComTipBox::InitButton(std::string_view ConfirmString, std::string_view CancelString) {
  // An answer reads on one line: it shrinks before it wraps.
  if (auto* confirm = LabelAt("Content/Confirm/Label")) {
    confirm->SetWrap(false);
    look::SetKeyText(*confirm, ConfirmString);
  }
  if (auto* cancel = LabelAt("Content/Cancel/Label")) {
    cancel->SetWrap(false);
    look::SetKeyText(*cancel, CancelString);
  }
}

void ComTipBox::ShowIcon(std::string texture) {
  engine::Node* icon = GetNode().Find("Content/Icon");
  if (icon == nullptr) return;
  // A second call reuses the sprite and just swaps its texture. The node is shown after the
  // texture is in place.
  icon->GetOrAdd<engine::Sprite>().SetTexture(std::move(texture));
  icon->SetActive(true);
}

// Stores the index that ApplyLook uses for kLooks, so it must stay within that table.
void ComTipBox::initGameType(GameType type) {
  look_ = LookIndexOf(type);
  ApplyLook();
}

void ComTipBox::ApplyLook() {
  const LookColours& colours = kLooks[look_];
  if (engine::Node* header = GetNode().Find("Content/Header/Band")) {
    if (auto* rect = header->Get<engine::RoundedRect>()) rect->SetColor(colours.header);
  }
  if (engine::Node* confirm = GetNode().Find("Content/Confirm")) {
    if (engine::Node* face = confirm->Find("Face")) {
      if (auto* rect = face->Get<engine::RoundedRect>()) rect->SetColor(colours.confirm);
    }
    // The label's ink is changed together with the face, since the text has to stay readable on
    // the new colour.
    if (engine::Node* label = confirm->Find("Label")) {
      if (auto* text = label->Get<engine::Label>()) text->SetColor(colours.confirmInk);
    }
  }
}

void ComTipBox::OnConfirmClick() {
  if (answered_) return;
  PlayNamedOrButton(soundConfirm_);
  // Set before the action runs, so a click that arrives while the action is at work cannot run it
  // twice.
  if (isDestroy_) answered_ = true;
  // The action may be empty, in which case the button just closes the box. It runs before the
  // close, so the box is still open if the action puts up another panel.
  if (confirmAction_) confirmAction_();
  if (isDestroy_) ShellPanel::ClosePanel();
}

void ComTipBox::OnCancelClick() {
  if (answered_) return;
  PlayNamedOrButton(soundCancel_);
  SoundManager::Inst().PlayButton();
  if (isDestroy_) answered_ = true;
  if (cancelAction_) cancelAction_();
  if (isDestroy_) ShellPanel::ClosePanel();
}

}  // namespace gb
