/*
 * Shows the score and four buttons while a game is paused. Enable fills the texts and hooks the
 * buttons, and Disable unhooks them. The music switch has no field of its own: its state lives in
 * the store under isOpenAudio, and both the icon and the click handler read it from there.
 */
#include "games/block/screen/PauseWindowCtrl.h"

#include "core/EventDefs.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "persistence/CookieDefs.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {

PauseWindowCtrl* PauseWindowCtrl::Show(const std::string& score) {
  return UIManager::Inst().OpenWindow<PauseWindowCtrl>(UIDefs::PauseWindow, score);
}

const ComponentPathTable* PauseWindowCtrl::ComponentPaths() const {
  using P = PauseWindowCtrl;
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtScore, "Panel/TxtScore"},
      {&P::BtnContinue, "Panel/BtnContinue"},
      {&P::TxtContinue, "Panel/BtnContinue/TxtContinue"},
      {&P::BtnBack, "Panel/BtnBack"},
      {&P::BtnReset, "Panel/BtnReset"},
      {&P::TxtReset, "Panel/BtnReset/TxtReset"},
      {&P::BtnSound, "Panel/BtnSound"},
      {&P::ImgSound, "Panel/BtnSound/ImgSound"},
  });
  return &table;
}

void PauseWindowCtrl::Enable(const std::any& arg) {
  // The pointer form of any_cast gives null instead of throwing, so an empty argument or one of
  // another type leaves the label as it was.
  if (const auto* score = std::any_cast<std::string>(&arg)) block::SetText(TxtScore, *score);
  block::SetText(TxtContinue, block::Text(StringKey::ContinueGame));
  block::SetText(TxtReset, block::Text(StringKey::Restart));
  ShowSoundIcon();
  UIEvents::AddButtonClickEvent(BtnContinue, [this] { Close(); });
  UIEvents::AddButtonClickEvent(BtnBack, [this] { block::ServicesOf(GetNode()).LoadHome(); });
  // The window closes before the restart event goes out, so the listeners run with the pause
  // window already closed.
  UIEvents::AddButtonClickEvent(BtnReset, [this] {
    SoundManager::Inst().PlaySound("Tetris", "back");
    Close();
    EventManager::Inst().DispatchEvent(EventDefs::EventRestartGame);
  });
  UIEvents::AddButtonClickEvent(BtnSound, [this] { OnClickSound(); });
  block::PlayWindowIn(GetNode());
}

void PauseWindowCtrl::Disable() {
  for (engine::Button* b : {BtnContinue, BtnBack, BtnReset, BtnSound}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
}

void PauseWindowCtrl::ShowSoundIcon() {
  // Just the exact string "0" means off; an empty or other value counts as on.
  const bool on = block::StoreOf(GetNode()).GetString(CookieDefs::isOpenAudio) != "0";
  if (ImgSound != nullptr) {
    ImgSound->SetTexture(block::SpritePath(on ? "Images/icon_yl" : "Images/icon_yl_gb"));
  }
}

void PauseWindowCtrl::OnClickSound() {
  // Holds the state before the click. With "1" stored, on is true: "0" is written, the sound
  // pauses, and ShowSoundIcon, which reads the store again, picks icon_yl_gb. It must therefore
  // run after the write.
  const bool on = block::StoreOf(GetNode()).GetString(CookieDefs::isOpenAudio) != "0";
  block::StoreOf(GetNode()).SetString(CookieDefs::isOpenAudio, on ? "0" : "1");
  if (on) {
    SoundManager::Inst().PauseSound();
  } else {
    SoundManager::Inst().PlaySound("Tetris", "bg", true);
  }
  ShowSoundIcon();
}

}  // namespace gb
