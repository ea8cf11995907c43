/*
 * Keeps the installed host in one shared slot, from which each HostLink fills its own weak cache.
 */
#include "platform/bridge/HostActivity.h"

#include "core/LogDebug.h"

namespace gb {

namespace {

std::shared_ptr<IHost>& Slot() {
  static auto* slot = new std::shared_ptr<IHost>();  // bridge calls may come during exit
  return *slot;
}

}  // namespace

void HostActivity::Install(std::shared_ptr<IHost> host) {
  Slot() = std::move(host);
}

std::shared_ptr<IHost> HostActivity::Current() {
  return Slot();
}

std::shared_ptr<IHost> HostLink::Get(std::string_view problem) {
  // The lock yields an owning pointer, so the host outlives the caller's use of it.
  if (auto host = cached_.lock()) return host;
  auto host = HostActivity::Current();
  if (!host) {
    LogDebug::LogError(problem);
    return nullptr;
  }
  cached_ = host;
  return host;
}

}  // namespace gb
