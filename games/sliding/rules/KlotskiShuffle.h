#pragma once
// The numbers of a new board. The box's list shuffle can leave a board that has no solution, so
// an unsolvable draw has its last two numbers swapped: that flips the permutation's parity and
// leaves the top row, which the re-shuffle test looks at, as it was.
#include <vector>

#include "core/Random.h"

namespace gb {

// The box's list shuffle: each index swaps with one drawn from 0 .. count - 2.
void ShuffleList(std::vector<int>& list, Rng& rng);
// True when the first n entries of `numbers` are 1, 2, ..., n in this order.
bool IsOrder(const std::vector<int>& numbers, int n);
// 1 .. n*n-1 in reading order (the hole goes bottom right); shuffled when `isRand`, never with
// the top row in order, and always solvable.
std::vector<int> ProduceRandMap(int n, bool isRand, Rng& rng);
// Swaps the last two numbers when the board they make (hole bottom right) cannot be solved.
void MakeSolvable(int n, std::vector<int>& numbers);

}  // namespace gb
