/*
 * Fills a new board's colour list in two halves and shuffles it. The first half is random runs,
 * where a colour waits until all five have been used before it can run again; the second is a
 * fixed mix. ListRandom then scatters both, so run lengths affect how many stars a colour gets,
 * not where they lie.
 */
#include "games/star/rules/StarGeneration.h"

#include <algorithm>

#include "games/star/rules/StarDefs.h"

namespace gb {
namespace {

bool Contains(const std::vector<StarColor>& list, StarColor c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

constexpr int kFirstHalf = StarDefs::CellCount / 2;
constexpr int kLongestRun = 10;

}  // namespace

StarColor ProduceColor(Rng& rng, const std::vector<StarColor>& exColorCase,
                       const std::vector<StarColor>& List) {
  // Callers never exclude all five colours (the recent list is cleared at five), so this ends.
  for (;;) {
    const int a = rng.Int(0, 6);
    // The upper bound is exclusive, so a is 0 to 5: 0 and 1 both give Red, 2 gives colour value 1
    // and 5 gives 4.
    const StarColor color = a <= 1 ? StarColor::Red : static_cast<StarColor>(a - 1);
    if (!Contains(exColorCase, color) && !Contains(List, color)) return color;
  }
}

std::vector<StarColor> ProduceStarCase(Rng& rng) {
  std::vector<StarColor> result;
  result.reserve(StarDefs::CellCount);
  std::vector<StarColor> recent;
  const std::vector<StarColor> none;
  int total = 0;
  while (total < kFirstHalf) {
    if (recent.size() >= kAllStarColors.size()) recent.clear();
    int n = rng.Int(0, kLongestRun + 1);
    const StarColor color = ProduceColor(rng, recent, none);
    // Cuts the last run to fit: at 46 stars a run of 7 becomes 4, so the half ends at exactly 50.
    if (total + n >= kFirstHalf + 1) n = kFirstHalf - total;
    if (n == 0) continue;  // drawn again, colour included
    recent.push_back(color);
    result.insert(result.end(), static_cast<std::size_t>(n), color);
    total += n;
  }
  // The second half guarantees ten of every colour.
  constexpr StarColor kRound[] = {StarColor::Purple, StarColor::Blue, StarColor::Red,
                                  StarColor::Green, StarColor::Yellow};
  for (int i = 0; i < kLongestRun; ++i)
    result.insert(result.end(), std::begin(kRound), std::end(kRound));
  // Without the shuffle, rows 5 to 9 would all show the same ten colours in the same order.
  ListRandom(rng, result);
  return result;
}

}  // namespace gb
