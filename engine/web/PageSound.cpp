#include "engine/web/PageSound.h"

#include <emscripten.h>

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace engine::web {

void SetPageSoundAsleep(bool asleep) {
  // engine/web/sound.js: it knows SDL's audio context and the page's visibility.
  // clang-format off
  EM_ASM({ if (Module.gameboxSoundAsleep) Module.gameboxSoundAsleep($0 !== 0); }, asleep ? 1 : 0);
  // clang-format on
}

}  // namespace engine::web
