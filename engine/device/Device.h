#pragma once
// What the program asks of the device: its language, whether it is online, the screen size, and
// opening a link in the system browser. The frame loop fills in the screen size.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct DeviceSettings {
  std::string languageOverride;  // --lang; empty: the locale of the environment
  bool offline = false;          // --offline
};

class Device {
 public:
  static Device& Get();

  void Configure(const DeviceSettings& settings) { settings_ = settings; }

  // A locale string such as "fr_FR.UTF-8" or "zh_TW"; "C" when the environment names none.
  std::string Locale() const;
  bool IsOnline() const { return !settings_.offline; }
  void SetOffline(bool offline) { settings_.offline = offline; }

  Vec2 ScreenSize() const { return screenSize_; }  // pixels of the drawable area
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

  // Opens an http(s) link in the system browser; other schemes are refused with an error line.
  bool OpenUrl(const std::string& url) const;

 private:
  void ReapOpeners() const;

  DeviceSettings settings_;
  mutable std::vector<pid_t> openers_;
  Vec2 screenSize_{kDesignWidth, kDesignHeight};
};

}  // namespace engine
