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

struct GameEntry;

struct HomeView {
  // One card per registered game, in the order of their slots; pages of four, the last one
  // filled with coming-soon cards.
  std::vector<const GameEntry*> Games;
  std::vector<engine::Label*> GameNameText;
  std::vector<engine::Button*> GameButton;
  std::vector<engine::Label*> TitleText;
  std::vector<engine::Label*> SoonText;
  std::vector<engine::Label*> CoinText;
  std::vector<engine::Button*> CoinButton;
  std::vector<engine::Button*> SetButton;
  std::array<engine::Toggle*, 2> arrTogleSound{};
  std::array<engine::Node*, 2> arrToggleMask{};
  std::array<engine::Node*, 2> arrSetObj{};
  // The last-played markers, indexed by "lastGame" code (null where no game has the code).
  std::vector<engine::Node*> arrTips;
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
