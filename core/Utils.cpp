#include "core/Utils.h"

#include <random>

#include "core/Random.h"

namespace gb {

int Utils::RandomNum(int MinNum) {
  if (MinNum < 1) return 0;
  return std::uniform_int_distribution<int>(1, MinNum)(MainRng().Engine());
}

}  // namespace gb
