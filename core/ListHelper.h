#pragma once
#include <cstddef>
#include <vector>

namespace gb {

struct ListHelper {
  // Drops the empty entries in one pass, keeping the order of the others, and cuts the tail once.
  template <class P, class Alloc>
  static void RemoveNulls(std::vector<P, Alloc>& list) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == nullptr) continue;
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
    list.resize(kept);
  }
};

}  // namespace gb
