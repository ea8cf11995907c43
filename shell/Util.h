#pragma once
// The operations every game shares: sound shortcuts, grey drawing, random draws, the shared panels
// placed under the screen's UI root, and the block puzzle's music switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "core/SharedTypes.h"

namespace engine {
class Node;
}

namespace gb {

class Util {
 public:
  // Coins a rewarded advert pays on the failure panels.
  static inline int GameRewardCoin = 400;
  // The home has been shown in this run: later homes neither log in nor ask for a splash advert.
  static inline bool IsShowSplash = false;
  static inline int dangerCount = 0;
  // The block puzzle's calm music ("bg") is the current one, not the "danger" theme.
  static inline bool IsBg = true;
  static inline ChannelType channelType = ChannelType::GameBox;
  static inline GameType gameType = GameType::None;

  // Plays `sound` of `module` ("Tetris" when none is named).
  static void PlaySound(std::string_view sound, bool isLoop = false,
                        std::string_view module = "Tetris");

  // Grey drawing uses the material "grey" of "Tetris" and stops a breathing pulse on the node;
  // normal drawing takes the grey off and starts the pulse again. A missing material leaves the
  // node as it is.
  static void SetGreyImage(engine::Node* img);
  static void SetNormalImage(engine::Node* img);
  static void SetGreySpriteRenderer(engine::Node* render);
  static void SetNormalSpriteRenderer(engine::Node* render);

  // Swaps each entry i with an entry j drawn from 0 .. count - 2 (a fresh clock-seeded generator
  // per call).
  template <class T>
  static void ListRandom(std::vector<T>& sources) {
    if (sources.size() < 2) return;
    Rng generator(ClockSeed());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      auto j = static_cast<std::size_t>(generator.Below(sources.size() - 1));
      if (i != j) std::swap(sources[i], sources[j]);
    }
  }
  // Uniform in [min, max), from a generator seeded with the hash of a fresh identifier; min when
  // the range is empty.
  static int GetRandInt(int min, int max);

  // The shared panels, placed under the screen's UI root.
  static void ShowShop();
  static void ShowGetCoin(int Coin);
  static void OpenTipBox(GameType gameType, std::string_view Tip,
                         std::function<void()> ConfirmAction, std::function<void()> CancelAction);
  // The coin-shortage question: confirming opens the shop.
  static void ShowCoinTip(GameType gameType);
  // The short tip with the text of `key`, over the UI root.
  static void ShowTip(std::string_view key);
  // Makes `panel` a child of the UI root at the centre, scale 1, above the screen's windows but
  // below its widgets (the mini alerts); false (and the panel freed) when the screen has no root.
  static bool SetPanel(std::unique_ptr<engine::Node> panel);
  // The screen's top-level node named "UIRoot", or null.
  static engine::Node* GetRoot();

  // Count -1 replays the current choice; any other Count is the number of empty cells, which picks
  // "bg" above 30 and "danger" at 30 or less.
  static void SwitchBgMusic(int Count);

  static bool IsChineseLanguage();
  static std::string UUID();
  static void SetChannelType(ChannelType type) { channelType = type; }
  static ChannelType GetChannelType() { return channelType; }

 private:
  static std::uint32_t ClockSeed();
};

}  // namespace gb
