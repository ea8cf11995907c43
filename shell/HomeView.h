#pragma once
// The game box home's node tree, built in code: background, the two alternative top layouts (tall
// and squat windows), the paged list of game buttons, the page arrows and dots, the music and sound
// switches, and the UI root the shared panels open under. The references are what the home's
// controller drives.
#include <array>
#include <vector>

#include "core/SharedTypes.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Button;
class Label;
class Toggle;
}  // namespace engine

namespace gb {

class AnimeControl;
class PageView;

struct HomeGameSlot {
  GameType type;
  std::string_view nameKey;
  std::string_view icon;
  engine::Color accent;
};

// The six games in the order of their buttons.
extern const std::array<HomeGameSlot, 6> kHomeGames;

struct HomeView {
  std::array<engine::Label*, 6> GameNameText{};
  std::array<engine::Button*, 6> GameButton{};
  std::vector<engine::Label*> TitleText;
  std::vector<engine::Label*> SoonText;
  std::vector<engine::Label*> CoinText;
  std::vector<engine::Button*> CoinButton;
  std::vector<engine::Button*> SetButton;
  std::array<engine::Toggle*, 2> arrTogleSound{};
  std::array<engine::Node*, 2> arrToggleMask{};
  std::array<engine::Node*, 2> arrSetObj{};
  // One last-played marker per "lastGame" code: number merge, block puzzle, star, sliding merge,
  // sliding tiles.
  std::array<engine::Node*, 5> arrTips{};
  std::vector<engine::Button*> SoonButton;
  PageView* pageView = nullptr;
  engine::Button* prevPage = nullptr;
  engine::Button* nextPage = nullptr;
  std::vector<engine::Node*> pageDots;
  engine::Label* pageTip = nullptr;
  AnimeControl* homeBtnAni = nullptr;
  // Each page's card slots, the nodes the strip slides.
  std::vector<std::vector<engine::NodeHandle>> pageSlots;

  static HomeView Build(engine::Node& root);
};

}  // namespace gb
