#pragma once
// The application object: lives for the process and starts the block puzzle once its managers
// are up. Opening the game page and playing music belong to layers above; they plug in here.
#include <functional>
#include <string>
#include <string_view>

namespace gb {

class App {
 public:
  static App& Inst();

  // Set by the first InitGame; advert rewards become reward events only after it.
  static inline bool isInitGame = false;

  // Vertical offset of a dragged block-puzzle shape above the finger.
  float DragOffetY = 0;

  const std::string& Name() const { return name_; }

  void InitGame();

  std::function<void()> ShowGamePage;
  std::function<void(std::string_view name)> StopSound;
  std::function<void(std::string_view name, bool isLoop, std::string_view module)> PlaySound;

 private:
  App() = default;
  std::string name_ = "App";
};

}  // namespace gb
