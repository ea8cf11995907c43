#pragma once
// Where the bridge finds the host: the one the program installed at start. The bridge objects look
// it up on first use and keep it (HostLink), so installing a new host is seen once the old one is
// gone.
#include <memory>

#include "platform/bridge/IHost.h"

namespace gb {

class HostActivity {
 public:
  // Replaces the installed host; nullptr leaves the bridge without one.
  static void Install(std::shared_ptr<IHost> host);
  // nullptr when none is installed.
  static std::shared_ptr<IHost> Current();
};

// A bridge object's cached host. A failed look-up is logged and cached as nothing, so the next call
// looks again.
class HostLink {
 public:
  // The host, or nullptr after logging `problem` as an error.
  std::shared_ptr<IHost> Get(std::string_view problem);
  void Forget() { cached_.reset(); }

 private:
  std::weak_ptr<IHost> cached_;
};

}  // namespace gb
