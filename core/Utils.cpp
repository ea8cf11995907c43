/*
 * Draws a 1-based random pick from the shared MainRng() generator.
 */
#include "core/Utils.h"

#include "core/Random.h"

namespace gb {

int Utils::RandomNum(int MinNum) {
  if (MinNum < 1) return 0;
  return MainRng().Int(1, MinNum + 1);
}

}  // namespace gb
