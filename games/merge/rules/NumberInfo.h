#pragma once
// One tile as the saved game and the undo snapshot keep it.
#include <cstdint>

namespace gb {

struct NumberInfo {
  std::int32_t Col = 0;
  std::int32_t Row = 0;
  std::int32_t Num = 0;
  friend bool operator==(const NumberInfo&, const NumberInfo&) = default;
};

}  // namespace gb
