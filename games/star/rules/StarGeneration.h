#pragma once
// The colours of a new board and the list shuffle the board generation and the refresh use.
#include <vector>

#include "core/Random.h"
#include "games/star/rules/StarColor.h"

namespace gb {

// One colour in neither list. Red is drawn twice as often as each other colour.
StarColor ProduceColor(Rng& rng, const std::vector<StarColor>& exColorCase,
                       const std::vector<StarColor>& List);

// The 100 colours of a new board, for the cells in row-major order: at least 10 of every colour.
std::vector<StarColor> ProduceStarCase(Rng& rng);

// For each position i, swaps with a position drawn from 0 .. count - 2 when it differs.
template <class T>
void ListRandom(Rng& rng, std::vector<T>& sources) {
  const int count = static_cast<int>(sources.size());
  for (int i = 0; i < count; ++i) {
    const int j = rng.Int(0, count - 1);
    if (j != i)
      std::swap(sources[static_cast<std::size_t>(i)], sources[static_cast<std::size_t>(j)]);
  }
}

}  // namespace gb
