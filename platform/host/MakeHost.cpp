/*
 * Maps the command-line choice to a new host object.
 */
#include "platform/host/MakeHost.h"

#include <string>

#include "core/LogDebug.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/ScriptedHost.h"

namespace gb {

std::shared_ptr<IHost> MakeHost(std::string_view choice) {
  constexpr std::string_view kScript = "script:";
  // The view's substr stops at the end of a shorter choice, so "desktop" compares unequal without
  // throwing; "script:a.txt" leaves "a.txt" as the file.
  if (choice.substr(0, kScript.size()) == kScript) {
    return std::make_shared<ScriptedHost>(std::filesystem::path(choice.substr(kScript.size())));
  }
  if (choice != "desktop") {
    LogDebug::LogError("未知的宿主 \"" + std::string(choice) + "\", 使用 desktop");
  }
  return std::make_shared<DesktopHost>();
}

}  // namespace gb
