#pragma once
// Enumerations every part of the box shares. Numeric values are stable: they travel to the host
// and into stored keys.
#include <string_view>

namespace gb {

// The first six games; a game added later takes a number of its own (GameType{7}, ...) in its own
// folder.
enum class GameType {
  None = 0,
  NumberGame = 1,
  PopStar = 2,
  Tetris = 3,
  Compound = 4,
  Klotski = 5,
  Jump = 6
};

// The game named in a rewarded-advert request.
enum class AdGameType { NumberGame = 0, Tetris = 1, PopStar = 2, Compound = 3, Klotski = 4 };

// What a rewarded advert pays for.
enum class AdType {
  None = 0,
  Hammer = 1,
  Fresh = 2,
  Cube = 3,
  Candies = 4,
  Revive = 5,
  MultipleGoldCoin = 6,
  Bomb = 7,
  Magic = 8,
  Revocation = 9
};

// The advert kind of the host's coded answers and the payload of "EventAdsReward".
enum class AdsType {
  PropHomeUpdate = 0,
  PropHomeHammer = 1,
  PropHomeAdd = 2,
  PropWindowUpdate = 3,
  PropWindowHammer = 4,
  PropWindowAdd = 5,
  Bomb = 6,
  Revive = 7,
  MultipleGoldCoin = 8,
  Splash = 9,
  Inter = 10,
  Banner = 11,
  PopBanner = 12
};

enum class ChannelType { GameBox = 0, PopStar = 1 };

// How a prop use, undo or revive was paid; RewardAD and Coin count against the uses per game.
enum class GetRewardType { RewardAD = 0, Coin = 1, Free = 2 };

enum class PropType { None = 0, Update = 1, Remove = 2, Add = 3, Free = 4 };  // block puzzle

enum class ShapeStatus { Init = 0, Drag = 1, Place = 2, Bomb = 3, End = 4 };  // block puzzle

enum class MoveDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

enum class GameState {
  Start = 0,
  End = 1,
  GameOver = 2,
  Playing = 3,
  WaitingForMoveToEnd = 4,
  Guide = 5
};

enum class SetType { Home = 0, Game = 1 };  // where the settings panel was opened from

// Member names: they name the saved-game files ("Tetris.gd") and travel to the host as text. A game
// added later has a number of its own beyond these and names it when it registers (NameGameType);
// "None" for a number nobody named.
std::string_view GameTypeName(GameType t);
void NameGameType(GameType t, std::string_view name);

inline constexpr std::string_view kLanguageCodes[] = {"CN", "EN", "JP", "KO", "FR", "DE", "RU",
                                                      "EL", "VI", "ES", "IT", "TR", "TW", "TH"};

}  // namespace gb
