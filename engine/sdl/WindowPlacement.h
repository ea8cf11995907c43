#pragma once
// Where the desktop window goes: the remembered placement read from its file (every number
// checked for type and range), and a placement moved onto the nearest display when it would lie
// partly off every display. Pure functions, so they are tested without a screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The window manager's frame around the client area (title bar, borders), pixels.
struct FrameSize {
  int top = 0, left = 0, bottom = 0, right = 0;
  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

struct Placement {
  int x = 0, y = 0, w = 0, h = 0;  // the window's client area, screen pixels
  FrameSize frame;                 // as it was when the placement was taken
  friend bool operator==(const Placement&, const Placement&) = default;
};

struct DisplayArea {
  int x = 0, y = 0, w = 0, h = 0;  // a display's usable bounds
};

// The placement in `json`, or nullopt with the reason in `why` (not JSON, a field missing, not a
// whole number, out of range, too small or too large a window). The frame is optional.
std::optional<Placement> ParsePlacement(std::string_view json, std::string& why);
std::string PlacementJson(const Placement& p);

// `p` when it lies wholly on one display, frame included; otherwise moved (and if need be shrunk)
// onto the display it overlaps most, or the nearest one when it overlaps none. Unchanged when
// there are no displays.
Placement OntoNearestDisplay(const Placement& p, const std::vector<DisplayArea>& displays);

}  // namespace engine
