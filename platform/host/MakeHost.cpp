/*
 * Turns the host choice into one new host object, testing the script prefix first, then exact
 * names, with the plain desktop host as the last resort, so the result is never null.
 */
#include "platform/host/MakeHost.h"

#include <string>

#include "core/LogDebug.h"
#include "engine/web/HostObject.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/PageHost.h"
#include "platform/host/ScriptedHost.h"

namespace gb {

std::shared_ptr<IHost> MakeHost(std::string_view choice) {
  constexpr std::string_view kScript = "script:";
  // substr clamps its length, so a choice shorter than the prefix just compares unequal;
  // "script:a.json" passes "a.json" on as the path.
  if (choice.substr(0, kScript.size()) == kScript) {
    return std::make_shared<ScriptedHost>(std::filesystem::path(choice.substr(kScript.size())));
  }
  if (choice == "page") {
    if (engine::web::PageHasHostObject()) return std::make_shared<PageHost>();
    // An ordinary browser tab: the box brings its own stand-in host, so everything stays playable.
    LogDebug::Log(LogDebug::Tagged("MakeHost", "页面没有宿主对象, 使用 desktop"));
    return std::make_shared<DesktopHost>();
  }
  if (choice == "desktop:adverts") {
    DesktopHost::Settings settings;
    settings.showSplash = settings.showInterstitials = true;
    return std::make_shared<DesktopHost>(settings);
  }
  // Plain "desktop" skips the log line but shares the return below.
  if (choice != "desktop") {
    LogDebug::LogError("未知的宿主 \"" + std::string(choice) + "\", 使用 desktop");
  }
  return std::make_shared<DesktopHost>();
}

}  // namespace gb
