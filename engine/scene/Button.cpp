/*
 * Turns touch events into a pressed look and, on a release inside, a click. OnPress notes the
 * node's scale and ShowPressed switches scale and tint as the touch goes in and out. Release,
 * cancel, disabling and loss of interactability all end in EndPress, which restores both.
 */
#include "engine/scene/Button.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Sprite.h"

namespace engine {

Button::Button(std::function<void()> click) : onClick(std::move(click)) {}

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  if (!interactable) EndPress();
  MarkRedraw();
}

void Button::Click() {
  if (!interactable_ || !onClick) return;
  auto handler = onClick;  // the handler may replace onClick or destroy the node
  handler();
}

void Button::OnPress(const TouchEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  restScale_ = GetNode().Scale();
  ShowPressed(true);
}

void Button::OnMove(const TouchEvent& e) {
  if (pressed_) ShowPressed(e.inside);
}

void Button::OnRelease(const TouchEvent& e) {
  bool click = pressed_ && e.inside && interactable_;
  // The look is restored before the handler runs, as that may destroy the node; click is worked
  // out first because EndPress clears pressed_.
  EndPress();
  if (click) Click();
}

void Button::OnCancel() {
  EndPress();
}

void Button::OnDisable() {
  EndPress();
}

void Button::EndPress() {
  ShowPressed(false);
  pressed_ = false;
}

void Button::ShowPressed(bool pressed) {
  // This also keeps an EndPress with no press before it from overwriting the node's scale with an
  // old restScale_.
  if (lookPressed_ == pressed) return;
  lookPressed_ = pressed;
  Node& node = GetNode();
  node.SetScale(pressed ? restScale_ * pressedScale : restScale_);
  if (Sprite* sprite = node.Get<Sprite>()) {
    sprite->SetPressTint(pressed ? std::optional<Color>(pressedColor) : std::nullopt);
  }
}

void Button::Describe(nlohmann::json& entry) const {
  entry["interactable"] = interactable_;
}

}  // namespace engine
