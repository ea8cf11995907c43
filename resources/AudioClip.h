#pragma once
// A sound the store found: the file, and players made from it on the audio device of the moment.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class AudioPlayer;
}

namespace gb {

class AudioClip {
 public:
  explicit AudioClip(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& File() const { return file_; }
  std::string Name() const { return file_.stem().string(); }
  // Null (the device wrote why) when the device cannot read the file.
  // `stream`: played from the file as it goes (music) instead of decoded into memory first.
  std::unique_ptr<engine::AudioPlayer> CreatePlayer(bool stream = false) const;

 private:
  std::filesystem::path file_;
};

}  // namespace gb
