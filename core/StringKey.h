#pragma once
// The keys of every text the player reads. Each constant's value is its own name, so a key can be
// written in code (StringKey::Start) and still match the "StringKey" column of the language table.
//
// The home screen's six game labels: Game1 block puzzle, Game2 star popping, Game3 number shooting,
// Game4 sliding merge, NumberPuzzle sliding tiles, Solitaire the jump game.
#include <array>
#include <string_view>

// One list feeds both the constants and StringKey::All, so they cannot drift apart.
// clang-format off
#define GB_STRING_KEY_LIST(X)                                                                    \
  X(PropTitle) X(PropUpdateTitle) X(PropRemainTimes) X(ContinueGame) X(NoBlock)                  \
  X(PropRemoveTitle) X(Free) X(PropAddTitle) X(RescueTitle) X(Skip) X(NoSpace) X(ReviveTitle)    \
  X(ChallengeAgain) X(ClickReceive) X(RepeatReceive) X(Bomb) X(BombTitle) X(NoRemoveBlock)       \
  X(GoldCoinNoEnough) X(TimesUseUp) X(NoSpacePlace) X(Start) X(PropRemoveUseTip)                 \
  X(PropAddUseTip) X(Rank) X(RemoveAdsTitle) X(RemoveAdsContent) X(FreeAdsContent)               \
  X(AdsPriceDesc) X(Buy) X(PayFail) X(Level) X(Target) X(GuideStep1) X(GuideStep2) X(GuideStep3) \
  X(PaySuccess) X(PassLevel) X(AdsFail) X(NoNet) X(Name) X(Language) X(BEST) X(ResultScore)      \
  X(Hammer) X(Refresh) X(GIFT) X(HammerTips) X(FreshTips) X(tipMessage1) X(tipMessage2)          \
  X(tipMessage3) X(tipMessage4) X(tipMessage5) X(tipMessage6) X(Game1) X(Game2) X(Game3) X(Cube) \
  X(Set) X(Langue) X(Music) X(NoClick) X(GameOver) X(HomePageTips) X(Cancel) X(Confirm) X(Rest)  \
  X(Reward) X(TheScore) X(Receive) X(Magic) X(ItemTips1) X(ItemTips2) X(ItemTips3) X(ItemTips4)  \
  X(ItemTips5) X(MoreGameTips) X(SoundEffect) X(Progress) X(Revoke) X(ItemTips6) X(ItemTips7)    \
  X(ItemTips8) X(Restart) X(Game4) X(NumberPuzzle) X(Sudoku) X(Solitaire) X(GameRoom)            \
  X(GetCoins) X(NoHaveCoin) X(ShopTitle) X(ModeSelection) X(ClickSelectTips) X(Return) X(Time)   \
  X(KlotskiGuide1) X(KlotskiGuide2) X(KlotskiGuide3) X(BestTime) X(BuyGoldTips)                 \
  X(NoScoresYet) X(BackHomeQuestion) X(StarGoal) X(MergeGoal)
// clang-format on

namespace gb::StringKey {

#define GB_DECLARE_STRING_KEY(name) inline constexpr std::string_view name = #name;
GB_STRING_KEY_LIST(GB_DECLARE_STRING_KEY)
#undef GB_DECLARE_STRING_KEY

#define GB_LIST_STRING_KEY(name) name,
inline constexpr std::array All = {GB_STRING_KEY_LIST(GB_LIST_STRING_KEY)};
#undef GB_LIST_STRING_KEY

}  // namespace gb::StringKey
