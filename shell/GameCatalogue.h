#pragma once
// The games of the box, one row each: everything the home, its markers and the shared panels need
// to know about a game, and how its screen is made. A game's folder holds its own row and
// registers it (GameRegistration beside its scene); the build links every folder under games/ into
// the program, and the home and the app loop over what is registered. Nothing in the shell
// branches on the game.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SharedTypes.h"
#include "engine/base/Geometry.h"

namespace engine {
class Scene;
}

namespace gb {

struct MusicCue {
  std::string_view module;  // empty: no music of its own
  std::string_view name;
  float volume = -1.0f;  // not above 0: leave the player's volume as it is
  bool empty() const { return name.empty(); }
};

// How a game's scores read: points (more is better) or a time in seconds (less is better).
enum class ScoreForm { Points, Seconds };

struct GameEntry {
  GameType type = GameType::None;
  // The name saved files ("<name>.gd") and the host know the game by; the six first games' names
  // are fixed by GameTypeName.
  std::string_view typeName{};
  std::string_view scene{};  // the screen opened by name
  std::unique_ptr<engine::Scene> (*makeScene)() = nullptr;
  std::string_view module{};   // resource module of its templates, sprites, sounds and texts
  std::string_view folder{};   // its source folder
  std::string_view nameKey{};  // StringKey of the home card's label
  std::string_view cardArt{};  // the home card's picture
  engine::Color accent{};      // the game's own colour
  int homeSlot{};              // position among the home's cards (pages of four)
  int lookIndex{};             // which dress the shared panels wear: 0 box, 1 merge, 2 sliding
  std::string_view bestKey{};  // key of the best score; empty when the game keeps none
  std::optional<AdGameType> adGame{};  // the game named in its rewarded-advert requests
  std::string_view lastGameCode{};     // written under "lastGame" on leaving; empty: left alone
  MusicCue gameMusic{};                // looped while the game is open
  // The block puzzle's music follows how full its board is instead of one track.
  bool boardMusic = false;
  ScoreForm scoreForm = ScoreForm::Points;  // what it posts to the ranking
  // Its failure panel: free coins to claim before Restart shows, and a Home that asks first.
  // The number game's own panel has neither.
  bool failFreeCoins = true;
  bool failHomeAsks = true;
  // Whether the home asks to continue or restart a saved game before opening it; a game that
  // asks on its own screen opens straight away.
  bool asksToContinue = true;
};

// Adds `row` to the catalogue; a second row for its type or its scene is refused with a log line.
// The row must outlive the program (a game's rows are constants of its folder).
void RegisterGame(const GameEntry& row);

// Registers a game's row as the program starts: `const GameRegistration kRegistered{kRow};`.
struct GameRegistration {
  explicit GameRegistration(const GameEntry& row) { RegisterGame(row); }
};

// Every registered game, in GameType order.
const std::vector<std::reference_wrapper<const GameEntry>>& GameCatalogue();
// The registered games in the order of the home's cards.
std::vector<std::reference_wrapper<const GameEntry>> HomeCards();
// The row of `type`; null for GameType::None or a type without a row.
const GameEntry* FindGame(GameType type);
// The row whose scene is `scene`; null when none.
const GameEntry* FindGameByScene(std::string_view scene);

// A score as the ranking shows it: points as they are, seconds as a clock ("03:07", "1:02:05").
std::string ScoreText(ScoreForm form, int score);

// The dress of the shared panels for `type` (0 for the home and any game without a row).
int LookIndexOf(GameType type);

// The home's own music for this build's channel.
MusicCue HomeMusic(ChannelType channel);

}  // namespace gb
