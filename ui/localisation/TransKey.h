#pragma once
// Keys a self-translating text can carry as a scene setting. The numbers are stored in templates,
// so they never change; the key looked up is the member's name. There is no ItemTips2.
#include <cstddef>
#include <string_view>

// clang-format off
#define GB_TRANS_KEY_LIST(X)                                                                     \
  X(PropTitle, 0) X(PropUpdateTitle, 1) X(PropRemainTimes, 2) X(ContinueGame, 3) X(NoBlock, 4)   \
  X(PropRemoveTitle, 5) X(Free, 6) X(PropAddTitle, 7) X(RescueTitle, 8) X(Skip, 9)               \
  X(NoSpace, 10) X(ReviveTitle, 11) X(ChallengeAgain, 12) X(ClickReceive, 13)                    \
  X(RepeatReceive, 14) X(Bomb, 15) X(BombTitle, 16) X(NoRemoveBlock, 17) X(GoldCoinNoEnough, 18) \
  X(TimesUseUp, 19) X(NoSpacePlace, 20) X(Start, 21) X(PropRemoveUseTip, 22)                     \
  X(PropAddUseTip, 23) X(Rank, 24) X(Buy, 25) X(PayFail, 26) X(Level, 27) X(Target, 28)          \
  X(PaySuccess, 29) X(PassLevel, 30) X(AdsFail, 31) X(NoNet, 32) X(Name, 33) X(Language, 34)     \
  X(BEST, 35) X(ResultScore, 36) X(Hammer, 37) X(Refresh, 38) X(GIFT, 39) X(HammerTips, 40)      \
  X(FreshTips, 41) X(Game1, 42) X(Game2, 43) X(Game3, 44) X(Music, 45) X(Langue, 46) X(Set, 47)  \
  X(GameOver, 48) X(HomePageTips, 49) X(Cancel, 50) X(Confirm, 51) X(ItemTips1, 52)              \
  X(ItemTips3, 53) X(ItemTips4, 54) X(ItemTips5, 55) X(MoreGameTips, 56) X(SoundEffect, 57)      \
  X(TheScore, 58) X(Revoke, 59) X(ItemTips6, 60) X(Restart, 61) X(Receive, 62) X(GetCoins, 63)   \
  X(ShopTitle, 64) X(ModeSelection, 65) X(Return, 66) X(Time, 67) X(ClickSelectTips, 68)         \
  X(BestTime, 69)
// clang-format on

namespace gb {

#define GB_DECLARE_TRANS_KEY(name, value) name = value,
enum class TransKey { GB_TRANS_KEY_LIST(GB_DECLARE_TRANS_KEY) };
#undef GB_DECLARE_TRANS_KEY

inline constexpr std::size_t kTransKeyCount = 70;

// The member's name, which is also its StringKey; empty for a number outside the list (a damaged
// template may carry one).
std::string_view TransKeyName(TransKey key);

}  // namespace gb
