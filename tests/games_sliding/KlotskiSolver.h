#pragma once
// Solvers for the bot: exact on 3 x 3 (a breadth-first table of every board), and a weighted A*
// on 4 x 4 that finds a short, not always shortest, solution quickly. Both answer with the tiles
// to slide, one at a time, each beside the hole when its turn comes.
#include <cstdint>
#include <optional>
#include <vector>

namespace gb::test {

// Cells in reading order, -1 for the hole. Empty when the board cannot be solved.
std::vector<int> SolveThreeByThree(const std::vector<int>& cells);
std::vector<int> SolveFourByFour(const std::vector<int>& cells);

}  // namespace gb::test
