#pragma once
// Block-puzzle timing and thresholds.
namespace gb {

struct Config {
  // Seconds between successive removal steps when full lines clear.
  static constexpr float DestroyShapeBlockIntervalTime = 0.03f;
  static constexpr float DestroyShapeBlockWaitTme = 1.5f;
  static constexpr int DangerCount = 30;
};

}  // namespace gb
