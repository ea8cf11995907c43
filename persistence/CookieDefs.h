/*
 * Holds the texts under which values are stored, as compile-time constants that Cookie and other
 * callers pass to the key store. Each text is what lies on disk, so changing one makes values
 * already saved under the old text read as absent. Cookie::InitData gives some of these keys a
 * default; the others do not exist until something writes them.
 */
#pragma once
// Every key of the persistent store, each named as the key itself.
#include <string>
#include <string_view>

namespace gb {

struct CookieDefs {
  // Decimal text, not an integer value: Cookie reads it with GetString and parses it.
  static constexpr std::string_view GameCoin = "GameCoin";
  // Purses of older versions, merged into GameCoin at start.
  static constexpr std::string_view ComPoundCoin = "ComPoundCoin";
  static constexpr std::string_view PopStarCoin = "PopStarCoin";
  static constexpr std::string_view CookieGoldCoin = "CookieGoldCoin";
  // This and isOpenSound default to "1"; the other defaults are "0", except KlotskiLevel.
  static constexpr std::string_view isOpenAudio = "isOpenAudio";
  static constexpr std::string_view isOpenSound = "isOpenSound";
  // From here to ShowSplash InitData writes no default.
  static constexpr std::string_view CurLanguage = "CurLanguage";
  static constexpr std::string_view CookieHighestScore = "CookieHighestScore";
  static constexpr std::string_view CookieScore = "CookieScore";
  static constexpr std::string_view CookieRevive = "CookieRevive";
  static constexpr std::string_view CookieGuide = "CookieGuide";  // the one integer-typed key
  static constexpr std::string_view CookieBuy = "CookieBuy";
  static constexpr std::string_view CookieLogin = "CookieLogin";
  static constexpr std::string_view CookieHighestScoreFlag = "CookieHighestScoreFlag";
  static constexpr std::string_view ShowSplash = "ShowSplash";
  static constexpr std::string_view GamePage = "GamePage";
  static constexpr std::string_view lastGame = "lastGame";
  // The spelling is part of the stored key and must stay as it is.
  static constexpr std::string_view NumberHightestScore = "NumberHightestScore";
  static constexpr std::string_view NumberGuide = "NumberGuide";
  static constexpr std::string_view PopStarHightestScore = "PopStarHightestScore";
  static constexpr std::string_view CompoundHighestScore = "CompoundHighestScore";
  static constexpr std::string_view KlotskiLevel = "KlotskiLevel";
  // These six must match what KlotskiTime(size) builds: InitData writes defaults through the
  // constants, while KlotskiTime(3) yields "KlotskiTime3" at run time.
  static constexpr std::string_view KlotskiTime3 = "KlotskiTime3";
  static constexpr std::string_view KlotskiTime4 = "KlotskiTime4";
  static constexpr std::string_view KlotskiTime5 = "KlotskiTime5";
  static constexpr std::string_view KlotskiTime6 = "KlotskiTime6";
  static constexpr std::string_view KlotskiTime7 = "KlotskiTime7";
  static constexpr std::string_view KlotskiTime8 = "KlotskiTime8";
  static constexpr std::string_view KlotskiGuide = "KlotskiGuide";

  // "KlotskiTime" + size, for sizes 3 to 8.
  static std::string KlotskiTime(int size) { return "KlotskiTime" + std::to_string(size); }
};

}  // namespace gb
