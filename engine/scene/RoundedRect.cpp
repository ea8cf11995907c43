/*
 * Draws the node's box as one rectangle command. Record copies the base command and overrides its
 * kind, colour and corner radius, and the setters mark a redraw only on a real change.
 */
#include "engine/scene/RoundedRect.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/Redraw.h"

namespace engine {

RoundedRect::RoundedRect(Color color, float cornerRadius)
    : color_(color), cornerRadius_(std::max(0.0f, cornerRadius)) {}

void RoundedRect::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkRedraw();
}

void RoundedRect::SetCornerRadius(float radius) {
  // Clamped before the comparison, so -5 on a radius of 0 counts as no change.
  radius = std::max(0.0f, radius);
  if (cornerRadius_ == radius) return;
  cornerRadius_ = radius;
  MarkRedraw();
}

void RoundedRect::Record(const DrawCommand& base, DrawList& out) const {
  DrawCommand& c = out.emplace_back(base);
  c.kind = DrawCommand::Kind::Rect;
  c.color = color_;
  c.cornerRadius = cornerRadius_;
}

void RoundedRect::Describe(nlohmann::json& entry) const {
  entry["color"] = {color_.r, color_.g, color_.b, color_.a};
}

}  // namespace engine
