/*
 * Brings up the services a home screen relies on, in an order that lets later steps use earlier
 * ones. The stored language is settled before string lookup is pointed at it, and the tables load
 * before the UI manager is prepared. Log-in and the splash advert both test Util::IsShowSplash,
 * which PopStarHome sets once it is built, so a later home in the same run skips them.
 */
#include "shell/HomeStartup.h"

#include <string>

#include "core/ClassRegistry.h"
#include "core/EventManager.h"
#include "engine/device/Device.h"
#include "engine/device/ResourceRoot.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "platform/bridge/AdManager.h"
#include "resources/SoundDefs.h"
#include "resources/SoundManager.h"
#include "shell/ShellPanel.h"
#include "shell/Util.h"
#include "ui/localisation/DeviceLanguage.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/manager/UIManager.h"

namespace gb {
namespace {

void LoadTables() {
  JsonManager::LoadDataFolder(engine::ResourceRoot() / "BuildOut" / "Common" / "Data");
}

// The UI manager knows the units of every linked class; each screen starts with none loaded.
void PrepareUiManager() {
  UIManager& ui = UIManager::Inst();
  for (const ClassInfo& type : ClassRegistry::Main().Classes()) ui.CheckType(type);
  ui.Init({});
  // Taken from the panels really covering the screen, so a value left by the previous screen does
  // not carry over.
  ui.OpenSet = ShellPanel::AnyCovering();
}

}  // namespace

void HomeStartup::Run() {
  EventManager::Inst().Init({});
  Cookie::InitData();
  CheckLanguage(engine::Device::Get().Locale());
  // Passes a function rather than a value, so a language stored later can be picked up without
  // setting the source again.
  StringDefs::SetLanguageSource([] { return Cookie::GetString(CookieDefs::CurLanguage); });
  LoadTables();
  PrepareUiManager();
  LoginIfDue();
  SplashIfDue();
}

void HomeStartup::CheckLanguage(std::string_view deviceLocale) {
  if (Cookie::HasKey(CookieDefs::CurLanguage)) return;
  Cookie::SetString(CookieDefs::CurLanguage, FirstLanguageFromDevice(deviceLocale));
}

void HomeStartup::LoginIfDue() {
  if (!Cookie::HasKey(CookieDefs::CookieLogin) || Util::IsShowSplash) return;
  AdManager::Inst().Login();
  Cookie::DeleteKey(CookieDefs::CookieLogin);
}

// On a first launch the key is missing, so it is stored and no advert is asked for. A second home
// in that run finds the key, but IsShowSplash is true by then and still holds the advert back.
void HomeStartup::SplashIfDue() {
  if (!Cookie::HasKey(CookieDefs::ShowSplash)) {
    Cookie::SetString(CookieDefs::ShowSplash, "1");
  } else if (!Util::IsShowSplash) {
    AdManager::Inst().ShowSplash();
  }
}

void HomeStartup::PreloadSounds(bool withCommon) {
  SoundManager& sound = SoundManager::Inst();
  // Only the home's own effects: each game's load as it is entered, music streams when it starts.
  if (withCommon) sound.PreLoad("Common", SoundDefs::PreCommonLoad);
  sound.PreLoad("Tetris", {"button"});
  sound.SetButton("Tetris", "button");
}

}  // namespace gb
