/*
 * Tabulates one full sine cycle, with an extra last entry that lands back on the start of the
 * cycle.
 */
#include "tools/sfx/lib/kit/SineTable.h"

#include <numbers>

namespace gb::sfx {

std::array<float, kSineTableSize + 1> BuildSineTable() {
  std::array<float, kSineTableSize + 1> table{};
  for (std::size_t i = 0; i <= kSineTableSize; ++i) {
    table[i] = static_cast<float>(
        std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSineTableSize));
  }
  return table;
}

}  // namespace gb::sfx
