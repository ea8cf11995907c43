#pragma once
// The first steps both home screens take when they are created, in order: a fresh event bus and
// the stored defaults; the first language from the device when none is stored; the language and
// tutorial tables; the UI units known to the UI manager; log-in and the splash advert on the first
// home of a run.
#include <string_view>

namespace gb {

class HomeStartup {
 public:
  static void Run();
  // Stores the device's language under "CurLanguage" when the key is missing.
  static void CheckLanguage(std::string_view deviceLocale);
  // "CookieLogin" present on the first home of a run: log in again, then forget the key.
  static void LoginIfDue();
  // The very first launch only creates "ShowSplash"; later launches ask for one splash advert on
  // their first home.
  static void SplashIfDue();
  // The home's own effects and the button sound (games load theirs as they are entered).
  static void PreloadSounds(bool withCommon);
};

}  // namespace gb
