#pragma once
// The few lines the simulated host itself shows around its stand-in advert. They belong to the
// host, not to the box, so they live in the host's own small table
// (BuildOut/Common/Data/host_language.json, the box's table format) rather than in the box's one,
// and follow the player's current language like every other text. Should that file be missing or
// damaged, the error is logged once and the English line is shown, so the overlay is never blank.
#include <string>
#include <string_view>

namespace gb::hosttext {

enum class Line { AdvertBadge, AdvertStandIn, RewardIn, RewardEarned, AdvertEndsIn, Seconds };

std::string Get(Line line);
// "Reward in 3 s" and the like: the line followed by the number and the unit.
std::string WithSeconds(Line line, int seconds);

}  // namespace gb::hosttext
