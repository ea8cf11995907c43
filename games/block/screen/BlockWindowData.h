#pragma once
// What the block puzzle's prop and rescue windows are opened with.
#include "core/SharedTypes.h"

namespace gb {

struct PropData {
  PropType propType = PropType::None;
  int UpdateTimes = 0;
  int RemoveTimes = 0;
  int AddTimes = 0;
  bool IsGame = true;  // opened from the game page (else from the rescue window)

  PropData() = default;
  PropData(PropType type, int updateTimes, int removeTimes, int addTimes, bool isGame)
      : propType(type),
        UpdateTimes(updateTimes),
        RemoveTimes(removeTimes),
        AddTimes(addTimes),
        IsGame(isGame) {}
  int Count() const {
    return propType == PropType::Update   ? UpdateTimes
           : propType == PropType::Remove ? RemoveTimes
           : propType == PropType::Add    ? AddTimes
                                          : 0;
  }
};

struct RescueData {
  int UpdateTimes = 0;
  int RemoveTimes = 0;
  int AddTimes = 0;

  RescueData() = default;
  RescueData(int updateTimes, int removeTimes, int addTimes)
      : UpdateTimes(updateTimes), RemoveTimes(removeTimes), AddTimes(addTimes) {}
};

}  // namespace gb
