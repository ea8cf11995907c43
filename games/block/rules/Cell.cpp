#include "games/block/rules/Cell.h"

#include <algorithm>
#include <cmath>

namespace gb::block {

int RoundHalfEven(double v) {
  // Far off the board is far enough: any point, even a non-finite one, gives a defined cell.
  constexpr double kFar = 1'000'000;
  if (std::isnan(v)) return -static_cast<int>(kFar);
  v = std::clamp(v, -kFar, kFar);
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return static_cast<int>(r);
}

Cell CellAt(double x, double y) {
  return {RoundHalfEven(x), RoundHalfEven(y)};
}

}  // namespace gb::block
