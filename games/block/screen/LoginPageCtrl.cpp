/*
 * Opens the start page through the UI manager, labels its button when the page is enabled, and
 * makes a click play the start sound before opening the game page.
 */
#include "games/block/screen/LoginPageCtrl.h"

#include "games/block/screen/BlockText.h"
#include "games/block/screen/GamePageCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {

LoginPageCtrl* LoginPageCtrl::Show() {
  return UIManager::Inst().OpenPage<LoginPageCtrl>(UIDefs::LoginPage);
}

const ComponentPathTable* LoginPageCtrl::ComponentPaths() const {
  // Built on the first call and shared by later ones, so the returned pointer stays valid.
  static const auto table = ComponentPathTable::Of<LoginPageCtrl>({
      {&LoginPageCtrl::BtnStart, "BtnStart"},
      {&LoginPageCtrl::TxtStart, "BtnStart/TxtStart"},
  });
  return &table;
}

void LoginPageCtrl::Enable() {
  block::SetText(TxtStart, block::Text(StringKey::Start));
  UIEvents::AddButtonClickEvent(
      BtnStart,
      [] {
        SoundManager::Inst().PlaySound("Tetris", "start");
        GamePageCtrl::Show();
      },
      false);
}

void LoginPageCtrl::Disable() {
  // Removes what Enable added; the button is null when it was not bound.
  if (BtnStart != nullptr) UIEvents::RemoveButtonClickEvent(BtnStart);
}

}  // namespace gb
