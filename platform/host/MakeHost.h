#pragma once
// The host named on the command line: "desktop" or "script:FILE". Anything else is logged and
// gives the desktop host, so a mistyped flag still leaves a playable box.
#include <memory>
#include <string_view>

#include "platform/bridge/IHost.h"

namespace gb {

std::shared_ptr<IHost> MakeHost(std::string_view choice);

}  // namespace gb
