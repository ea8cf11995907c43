#pragma once
// A video made of still frames (pictures by store path) played at a frame rate: what the promotion
// panel shows in place of a film. It only keeps time and says which frame is current; PlayVideo
// puts that frame on screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace gb {

class VideoPlayer : public engine::Component {
 public:
  std::string_view TypeName() const override { return "VideoPlayer"; }
  void Describe(nlohmann::json& entry) const override;

  // "<prefix>1" ... "<prefix><count>": the numbered frames of one clip.
  static std::vector<std::string> NumberedFrames(const std::string& prefix, int count);

  void SetFrames(std::vector<std::string> frames);
  const std::vector<std::string>& Frames() const { return frames_; }

  void Play();
  void Pause();
  void Stop();  // back to before the first frame
  bool IsPlaying() const { return playing_; }

  // The frame on show; nullopt before the first one (stopped, or no frames).
  std::optional<std::string_view> CurrentFrame() const;
  std::optional<std::size_t> FrameIndex() const { return frame_; }

  float frameRate = 8;  // frames per second
  bool isLooping = true;
  bool playOnAwake = true;

 protected:
  void OnEnable() override;
  void Update(double dt) override;

 private:
  std::vector<std::string> frames_;
  std::optional<std::size_t> frame_;
  double time_ = 0;
  bool playing_ = false;
  bool awoken_ = false;
};

}  // namespace gb
