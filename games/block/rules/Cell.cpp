#include "games/block/rules/Cell.h"

#include <cmath>

namespace gb::block {

int RoundHalfEven(double v) {
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return static_cast<int>(r);
}

Cell CellAt(double x, double y) {
  return {RoundHalfEven(x), RoundHalfEven(y)};
}

}  // namespace gb::block
