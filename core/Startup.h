#pragma once
// The block-puzzle scene's first component. Creating it prepares input and the object's lifetime;
// Start, once the scene's objects exist, runs the launcher.
#include <functional>

namespace gb {

class Startup {
 public:
  struct Hooks {
    std::function<void()> SetSingleTouch;    // a second simultaneous touch is ignored
    std::function<void()> KeepAcrossScenes;  // the component's object survives scene changes
  };

  explicit Startup(Hooks hooks = {});
  ~Startup();
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  void Start();

  // The most recently created start-up component.
  static Startup* Inst() { return inst; }

 private:
  static inline Startup* inst = nullptr;
};

}  // namespace gb
