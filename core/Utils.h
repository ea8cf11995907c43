#pragma once
namespace gb {

struct Utils {
  // 0 for -1 (and for any other count below 1); otherwise uniform in 1..MinNum, both included.
  static int RandomNum(int MinNum);
};

}  // namespace gb
