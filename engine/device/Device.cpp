#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

Device& Device::Get() {
  static Device device;
  return device;
}

void Device::ReapOpeners() const {
  std::erase_if(openers_, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
}

std::string Device::Locale() const {
  if (!settings_.languageOverride.empty()) return settings_.languageOverride;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return value;
  }
  return "C";
}

bool Device::OpenUrl(const std::string& url) const {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    LogError("refusing to open a link that is not http(s): " + url);
    return false;
  }
  // The link is passed as one argument, never through a shell.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  int rc =
      posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    LogError("cannot start xdg-open for " + url);
    return false;
  }
  // The opener exits quickly; it is reaped without blocking, now or at a later call.
  openers_.push_back(pid);
  ReapOpeners();
  return true;
}

}  // namespace engine
