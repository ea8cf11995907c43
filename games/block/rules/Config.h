#pragma once
// Block-puzzle timing and thresholds.
namespace gb {

struct Config {
  // Seconds between successive removal steps when full lines clear.
  static constexpr double DestroyShapeBlockIntervalTime = 0.03;
  static constexpr float DestroyShapeBlockWaitTme = 1.5f;
  static constexpr int DangerCount = 30;
};

}  // namespace gb
