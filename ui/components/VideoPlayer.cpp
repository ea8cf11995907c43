/*
 * Turns elapsed time into an index into a list of picture names. The index is derived from the
 * total time, so slow updates skip frames instead of lagging behind. An unset index means nothing
 * is shown yet; stopping returns to that state, while pausing keeps index and time.
 */
#include "ui/components/VideoPlayer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace gb {

void VideoPlayer::Describe(nlohmann::json& entry) const {
  entry["playing"] = playing_;
  if (frame_) entry["frame"] = *frame_;
}

std::vector<std::string> VideoPlayer::NumberedFrames(const std::string& prefix, int count) {
  std::vector<std::string> frames;
  for (int i = 1; i <= count; ++i) frames.push_back(prefix + std::to_string(i));
  return frames;
}

void VideoPlayer::SetFrames(std::vector<std::string> frames) {
  frames_ = std::move(frames);
  // The old index and time may not fit the new list.
  Stop();
}

void VideoPlayer::Play() {
  if (frames_.empty()) return;
  playing_ = true;
  if (!frame_) frame_ = 0;
}

void VideoPlayer::Pause() {
  playing_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  frame_.reset();
  time_ = 0;
}

std::optional<std::string_view> VideoPlayer::CurrentFrame() const {
  if (!frame_ || *frame_ >= frames_.size()) return std::nullopt;
  return std::string_view(frames_[*frame_]);
}

void VideoPlayer::OnEnable() {
  // playOnAwake counts for the first activation only.
  if (awoken_) return;
  awoken_ = true;
  if (playOnAwake) Play();
}

void VideoPlayer::Update(double dt) {
  if (!playing_ || frames_.empty() || !(frameRate > 0) || !(dt > 0)) return;
  time_ += dt;
  const auto count = frames_.size();
  auto reached = static_cast<std::size_t>(std::floor(time_ * frameRate));
  if (reached >= count) {
    if (!isLooping) {
      frame_ = count - 1;
      playing_ = false;
      return;
    }
    // With 16 frames at 8 per second the clip lasts 2 s: time 2.3 wraps to 0.3, and 0.3 * 8 = 2.4
    // gives index 2.
    const double clipSeconds = static_cast<double>(count) / frameRate;
    time_ = std::fmod(time_, clipSeconds);
    // The modulo catches a product that rounds up to count.
    reached = static_cast<std::size_t>(std::floor(time_ * frameRate)) % count;
  }
  frame_ = reached;
}

}  // namespace gb
