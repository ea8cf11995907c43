#pragma once
// The host named on the command line: "desktop", "script:FILE" or "page" (the host app's object on
// the page, engine/web/HostObject.h; the desktop host when the page has none). Anything else is
// logged and gives the desktop host, so a mistyped flag still leaves a playable box.
#include <memory>
#include <string_view>

#include "platform/bridge/IHost.h"

namespace gb {

std::shared_ptr<IHost> MakeHost(std::string_view choice);

}  // namespace gb
