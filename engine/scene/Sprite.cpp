/*
 * Holds a picture's look and turns it into one draw command. Setters mark a redraw, most of them
 * only when the value really changes, and Record later copies the state into the draw list.
 */
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/Redraw.h"

namespace engine {
namespace {

// Adding 127 rounds to nearest, and 255 leaves the other channel unchanged: 255 and 128 give
// (32640 + 127) / 255 = 128.
std::uint8_t MultiplyChannel(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color Multiply(Color a, Color b) {
  return {MultiplyChannel(a.r, b.r), MultiplyChannel(a.g, b.g), MultiplyChannel(a.b, b.b),
          MultiplyChannel(a.a, b.a)};
}

// NaN needs its own test because std::clamp would pass it through.
float ClampAmount(float amount) {
  return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace

Sprite::Sprite(std::string texture, Color color) : texture_(std::move(texture)), color_(color) {}

void Sprite::SetTexture(std::string texture) {
  if (texture_ == texture) return;
  texture_ = std::move(texture);
  MarkRedraw();
}

void Sprite::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkRedraw();
}

void Sprite::SetFlip(bool x, bool y) {
  if (flipX_ == x && flipY_ == y) return;
  flipX_ = x;
  flipY_ = y;
  MarkRedraw();
}

// Redraws without comparing, unlike SetFillAmount.
void Sprite::SetFill(FillStyle fill) {
  fill.amount = ClampAmount(fill.amount);
  fill_ = fill;
  MarkRedraw();
}

void Sprite::SetFillAmount(float amount) {
  amount = ClampAmount(amount);
  if (fill_.amount == amount) return;
  fill_.amount = amount;
  MarkRedraw();
}

void Sprite::SetPressTint(std::optional<Color> tint) {
  if (pressTint_ == tint) return;
  pressTint_ = tint;
  MarkRedraw();
}

void Sprite::Record(const DrawCommand& base, DrawList& out) const {
  if (texture_.empty()) return;
  // The amount matters only with a fill method; with None, even 0 draws the full picture.
  if (fill_.method != FillMethod::None && fill_.amount <= 0) return;
  // Starts as a copy of the caller's command, so whatever is not set below comes from base.
  DrawCommand& c = out.emplace_back(base);
  c.kind = DrawCommand::Kind::Sprite;
  c.texture = texture_;
  // The press tint is combined here and never stored in color_, so clearing it brings back the
  // chosen colour.
  c.color = pressTint_ ? Multiply(color_, *pressTint_) : color_;
  c.flipX = flipX_;
  c.flipY = flipY_;
  c.fill = fill_;
}

void Sprite::Describe(nlohmann::json& entry) const {
  entry["texture"] = texture_;
  if (fill_.method != FillMethod::None) entry["fillAmount"] = fill_.amount;
}

}  // namespace engine
