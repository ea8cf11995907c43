#pragma once
// What the frame loop drives. The application implements it over the scene manager, the scheduler
// and the tween manager; the loop owns the window, the clock, input and drawing.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/scene/DrawList.h"

namespace engine {

class FrameClient {
 public:
  virtual ~FrameClient() = default;
  virtual void Advance(double dt) = 0;  // timers, tweens and per-frame updates
  virtual void BuildFrame(DrawList& out) = 0;
  virtual Color Background() const { return {24, 28, 48, 255}; }

  // Touches in design space (origin centre, y up).
  virtual void Press(Vec2 design) = 0;
  virtual void Move(Vec2 design) = 0;
  virtual void Release(Vec2 design) = 0;
  // The mouse pointer moved with no button held (touch screens never hover).
  virtual void Hover(Vec2) {}
  virtual void Key(const std::string& name) = 0;
  virtual void KeyUp(const std::string&) {}
  // A scripted run moving to another screen directly.
  virtual void OpenScreen(const std::string&) {}
  // Counts the screens opened so far: the loop lets go of what a screen left behind.
  virtual unsigned ScreensOpened() const { return 0; }

  // True when something changed that must be drawn.
  virtual bool ConsumeRedraw() = 0;
  // True while anything animates (the loop then draws every frame).
  virtual bool IsAnimating() const = 0;
  // Seconds until the next scheduled routine, if any (the loop may sleep until then).
  virtual std::optional<double> NextWakeIn() const = 0;

  virtual nlohmann::json DumpTree() const = 0;
  // The window is closing: screens save now.
  virtual void OnQuit() = 0;
  // Whether the client wants the program to end (a screen asked to quit).
  virtual bool WantsQuit() const { return false; }
};

}  // namespace engine
