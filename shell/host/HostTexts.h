#pragma once
// The few lines the simulated host itself shows around its stand-in advert. They belong to the
// host, not to the box, so they are not in the box's language table; the host speaks Chinese to a
// Chinese player and English to everyone else, as a phone's host would follow the device.
#include <string>
#include <string_view>

namespace gb::hosttext {

enum class Line { AdvertBadge, AdvertStandIn, RewardIn, RewardEarned, AdvertEndsIn, Seconds };

std::string Get(Line line);
// "Reward in 3 s" and the like: the line followed by the number and the unit.
std::string WithSeconds(Line line, int seconds);

}  // namespace gb::hosttext
