/*
 * Opens the clip's file on the main audio device, streamed or loaded up front.
 */
#include "resources/AudioClip.h"

#include "engine/device/Audio.h"

namespace gb {

std::unique_ptr<engine::AudioPlayer> AudioClip::CreatePlayer(bool stream) const {
  if (stream) return engine::MainAudio().LoadStream(file_.string());
  return engine::MainAudio().Load(file_.string());
}

}  // namespace gb
