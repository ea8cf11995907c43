/*
 * Turns a window placement into JSON and back, and shifts a placement so that the window with its
 * frame fits on one display. Parsing stops at the first bad field, leaves the reason in `why` and
 * returns nothing partial. Its limits also keep coordinates small enough for the plain int sums in
 * the fitting code. Fitting works on the outer rectangle, frame included, and converts back to the
 * client area at the end.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kMinWidth = 200, kMinHeight = 300, kMaxSide = 16384;
// Positions beyond this are no screen's; the limit also keeps the sums below far from overflow.
constexpr std::int64_t kMaxOffset = 1 << 20;
constexpr std::int64_t kMaxFrame = 512;

std::optional<int> WholeNumber(const nlohmann::json& j, const char* name, std::int64_t lo,
                               std::int64_t hi, std::string& why) {
  const auto it = j.find(name);
  if (it == j.end()) {
    why = std::string(name) + " is missing";
    return std::nullopt;
  }
  std::int64_t v = 0;
  // Tested first because the library stores parsed non-negative integers as unsigned, and
  // is_number_integer() is true for those too. Comparing with `hi` before the cast stops a huge
  // value from wrapping negative, so `hi` itself must not be negative. A value such as 3.0 is a
  // float and is refused.
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) {
      why = std::string(name) + " is out of range";
      return std::nullopt;
    }
    v = static_cast<std::int64_t>(u);
  } else if (it->is_number_integer()) {
    v = it->get<std::int64_t>();
  } else {
    why = std::string(name) + " is not a whole number";
    return std::nullopt;
  }
  if (v < lo || v > hi) {
    why = std::string(name) + " is out of range";
    return std::nullopt;
  }
  return static_cast<int>(v);
}

// Shared area in square pixels; rectangles that merely touch give 0. Both sides must be positive,
// since two negative ones would multiply to a positive area.
std::int64_t Overlap(const Placement& p, const DisplayArea& d) {
  const std::int64_t w = std::min<std::int64_t>(p.x + p.w, d.x + d.w) - std::max(p.x, d.x);
  const std::int64_t h = std::min<std::int64_t>(p.y + p.h, d.y + d.h) - std::max(p.y, d.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Compares centres at doubled coordinates, so odd sizes need no halves. The result is four times
// the squared distance, which leaves the ordering of displays unchanged.
std::int64_t DistanceSquared(const Placement& p, const DisplayArea& d) {
  const std::int64_t dx = (std::int64_t{p.x} * 2 + p.w) - (std::int64_t{d.x} * 2 + d.w);
  const std::int64_t dy = (std::int64_t{p.y} * 2 + p.h) - (std::int64_t{d.y} * 2 + d.h);
  return dx * dx + dy * dy;
}

bool Inside(const Placement& p, const DisplayArea& d) {
  return p.x >= d.x && p.y >= d.y && std::int64_t{p.x} + p.w <= std::int64_t{d.x} + d.w &&
         std::int64_t{p.y} + p.h <= std::int64_t{d.y} + d.h;
}

}  // namespace

std::optional<Placement> ParsePlacement(std::string_view json, std::string& why) {
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  const auto x = WholeNumber(j, "x", -kMaxOffset, kMaxOffset, why);
  if (!x) return std::nullopt;
  const auto y = WholeNumber(j, "y", -kMaxOffset, kMaxOffset, why);
  if (!y) return std::nullopt;
  const auto w = WholeNumber(j, "w", kMinWidth, kMaxSide, why);
  if (!w) return std::nullopt;
  const auto h = WholeNumber(j, "h", kMinHeight, kMaxSide, why);
  if (!h) return std::nullopt;
  Placement p{*x, *y, *w, *h, {}};
  if (j.contains("frame")) {
    // A frame that is present needs all four sides, or the whole placement is refused; an absent
    // one leaves them at 0.
    const nlohmann::json& f = j["frame"];
    if (!f.is_object()) {
      why = "frame is not an object";
      return std::nullopt;
    }
    int* sides[] = {&p.frame.top, &p.frame.left, &p.frame.bottom, &p.frame.right};
    const char* names[] = {"top", "left", "bottom", "right"};
    for (int i = 0; i < 4; ++i) {
      const auto v = WholeNumber(f, names[i], 0, kMaxFrame, why);
      if (!v) return std::nullopt;
      *sides[i] = *v;
    }
  }
  return p;
}

std::string PlacementJson(const Placement& p) {
  const FrameSize& f = p.frame;
  return nlohmann::json{
      {"x", p.x},
      {"y", p.y},
      {"w", p.w},
      {"h", p.h},
      {"frame", {{"top", f.top}, {"left", f.left}, {"bottom", f.bottom}, {"right", f.right}}}}
      .dump();
}

Placement OntoNearestDisplay(const Placement& client, const std::vector<DisplayArea>& displays) {
  if (displays.empty()) return client;
  const FrameSize& f = client.frame;
  const Placement p{client.x - f.left,
                    client.y - f.top,
                    client.w + f.left + f.right,
                    client.h + f.top + f.bottom,
                    {}};
  for (const DisplayArea& d : displays)
    if (Inside(p, d)) return client;
  const DisplayArea* best = &displays.front();
  for (const DisplayArea& d : displays) {
    // The larger overlap wins; centre distance settles a tie, including the case where both
    // overlaps are 0.
    const std::int64_t a = Overlap(p, d), b = Overlap(p, *best);
    if (a > b || (a == b && DistanceSquared(p, d) < DistanceSquared(p, *best))) best = &d;
  }
  Placement out = p;
  // Shrunk to the display keeping the canvas's shape, then slid inside it.
  if (out.w > best->w || out.h > best->h) {
    // One factor for both sides: an 800x1600 outer size on a 1280x800 display gives k = min(1.6,
    // 0.5) and becomes 400x800.
    const double k =
        std::min(static_cast<double>(best->w) / out.w, static_cast<double>(best->h) / out.h);
    out.w = std::max(1, static_cast<int>(out.w * k));
    out.h = std::max(1, static_cast<int>(out.h * k));
  }
  // Relies on the shrink above: clamp needs a low bound that does not exceed the high one.
  out.x = std::clamp(out.x, best->x, best->x + best->w - out.w);
  out.y = std::clamp(out.y, best->y, best->y + best->h - out.h);
  // Back to the client area: with a 30 px title bar, an outer y of 0 gives a client y of 30.
  return {out.x + f.left, out.y + f.top, std::max(1, out.w - f.left - f.right),
          std::max(1, out.h - f.top - f.bottom), f};
}

}  // namespace engine
