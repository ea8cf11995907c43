#pragma once
// An input script for gamebox, written as the player's taps and drags on the game clock.
#include <sstream>
#include <string>

#include "ScreenDump.h"

namespace gb::block::e2e {

class InputScript {
 public:
  double Now() const { return t_; }
  void Wait(double seconds) { t_ += seconds; }

  void Tap(Point px, double after = 0.5) {
    Line("press", px);
    t_ += 0.05;
    Line("release", px);
    t_ += after;
  }
  // Picks up at `from`, moves near `to` in a few steps and holds there `hold` s a little off
  // the cells (so the shadow shows beside the held shape), then settles on `to` and lets go.
  void Drag(Point from, Point to, double hold = 0.1, double after = 0.6) {
    Line("press", from);
    const Point near{to.x + 14, to.y - 14};
    for (int k = 1; k <= 5; ++k) {
      t_ += 0.04;
      const float f = static_cast<float>(k) / 5;
      Line("move", {from.x + (near.x - from.x) * f, from.y + (near.y - from.y) * f});
    }
    t_ += hold;
    Line("move", to);
    t_ += 0.05;
    Line("release", to);
    t_ += after;
  }
  // A comment line: what a replay reads besides the input ("shot rescue 61.2").
  void Note(const std::string& text) { text_ += "# " + text + "\n"; }
  const std::string& Text() const { return text_; }

 private:
  void Line(const char* what, Point px) {
    std::ostringstream line;
    line.precision(3);
    line << std::fixed << t_ << ' ' << what << ' ' << px.x << ' ' << px.y << '\n';
    text_ += line.str();
  }

  double t_ = 0;
  std::string text_;
};

}  // namespace gb::block::e2e
