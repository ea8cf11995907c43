#include "resources/AudioClip.h"

#include "engine/device/Audio.h"

namespace gb {

std::unique_ptr<engine::AudioPlayer> AudioClip::CreatePlayer() const {
  return engine::MainAudio().Load(file_.string());
}

}  // namespace gb
