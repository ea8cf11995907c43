#pragma once
// One of the box's own promotions.
#include <string>

namespace gb {

struct SelfAdsData {
  int Time = 5;     // seconds before the close button shows
  std::string Pic;  // picture name below "Images/"; "gamebox" shows the promotion film instead
  std::string Url;  // opened when the promotion is touched
  int Prob = 0;     // a weight for choosing among promotions; the panel does not read it
};

}  // namespace gb
