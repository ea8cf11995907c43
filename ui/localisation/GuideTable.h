#pragma once
// The parsed tutorial layout file: for each game, its steps by number.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "ui/localisation/GuideConfigInfo.h"

namespace gb {

class GuideTable {
 public:
  // Reads the JSON text of the layout file. A text that is not an array of game entries gives an
  // empty table; entries without a "GameName" and steps that are not objects are skipped, and an
  // unreadable number counts as 0. Every problem is logged as an error line.
  static GuideTable Parse(std::string_view jsonText);

  // The step named `step` (in decimal) of the first entry called `gameName`; an empty record when
  // the game or the step is not in the file.
  GuideConfigInfo Find(std::string_view gameName, int step) const;

  std::size_t GameCount() const { return games_.size(); }

 private:
  using Steps = std::map<std::string, GuideConfigInfo, std::less<>>;  // step name -> step
  std::map<std::string, Steps, std::less<>> games_;                   // first entry of each game
};

}  // namespace gb
