#include "shell/host/HostTexts.h"

#include "ui/localisation/StringDefs.h"

namespace gb::hosttext {
namespace {

bool Chinese() {
  const std::string lang = StringDefs::CurrentLanguage();
  return lang == "CN" || lang == "TW";
}

}  // namespace

std::string Get(Line line) {
  const bool zh = Chinese();
  switch (line) {
    case Line::AdvertBadge:
      return zh ? "广告" : "AD";
    case Line::AdvertStandIn:
      return zh ? "这里是广告的替身：桌面版不播放真实广告"
                : "This friendly panel stands in for an advert";
    case Line::RewardIn:
      return zh ? "奖励倒计时" : "Reward in";
    case Line::RewardEarned:
      return zh ? "奖励已获得，关闭即可领取" : "Reward earned! Close to collect it";
    case Line::AdvertEndsIn:
      return zh ? "广告结束倒计时" : "Advert ends in";
    case Line::Seconds:
      return zh ? "秒" : "s";
  }
  return {};
}

std::string WithSeconds(Line line, int seconds) {
  return Get(line) + " " + std::to_string(seconds) + " " + Get(Line::Seconds);
}

}  // namespace gb::hosttext
