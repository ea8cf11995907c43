#pragma once
// A developer check of damage-tracked drawing: every frame the loop draws is drawn again, whole,
// by a second software renderer into a surface of its own, and the two are compared pixel by
// pixel. Partial repaints must never show anything a full repaint would not.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/scene/DrawList.h"

namespace engine {

class Renderer;

class DamageCheck {
 public:
  // `window`: the window's SDL renderer, drawn by `shown`.
  DamageCheck(SDL_Renderer* window, Renderer& shown);
  ~DamageCheck();  // logs the summary line
  DamageCheck(const DamageCheck&) = delete;
  DamageCheck& operator=(const DamageCheck&) = delete;

  // After the window's renderer drew `list`: draws it whole and compares.
  void Compare(const DrawList& list, Color background, Color letterbox);

 private:
  SDL_Renderer* window_;
  Renderer& shown_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> reference_;
  long frames_ = 0, differing_ = 0;
};

}  // namespace engine
