/*
 * Draws the numbers of a new board: 1 to n*n-1 in order, shuffled until the top row is out of
 * order, then adjusted if the hole-last board has no solution.
 */
#include "games/sliding/rules/KlotskiShuffle.h"

#include <utility>

#include "games/sliding/rules/KlotskiBoard.h"

namespace gb {

void ShuffleList(std::vector<int>& list, Rng& rng) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    std::swap(list[static_cast<std::size_t>(i)],
              list[static_cast<std::size_t>(rng.Int(0, count - 1))]);
  }
}

bool IsOrder(const std::vector<int>& numbers, int n) {
  // Too short a list counts as not in order, which also ends the redraw loop for n = 1, where the
  // list is empty.
  if (static_cast<int>(numbers.size()) < n) return false;
  for (int k = 0; k < n; ++k) {
    if (numbers[static_cast<std::size_t>(k)] != k + 1) return false;
  }
  return true;
}

void MakeSolvable(int n, std::vector<int>& numbers) {
  std::vector<int> cells = numbers;
  // The solvability test wants every cell, so the hole goes onto a copy and the caller's list
  // stays without it.
  cells.push_back(KlotskiBoard::Hole);
  if (numbers.size() < 2 || IsSolvable(n, cells)) return;
  // For n >= 3 the last two entries lie below the top row, so the re-shuffle test is unchanged.
  std::swap(numbers[numbers.size() - 1], numbers[numbers.size() - 2]);
}

std::vector<int> ProduceRandMap(int n, bool isRand, Rng& rng) {
  std::vector<int> numbers;
  for (int k = 1; k < n * n; ++k) numbers.push_back(k);
  if (!isRand) return numbers;
  do {
    ShuffleList(numbers, rng);
  } while (IsOrder(numbers, n));
  MakeSolvable(n, numbers);
  return numbers;
}

}  // namespace gb
