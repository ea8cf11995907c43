#pragma once
// Constants of the sliding-tile puzzle: board sizes and their layout, the waits the rules own,
// stored keys, sounds and the first-play guide.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace gb {

// Layout of one board size: cell side, spacing and the tile picture's scale.
struct KlotskiMapInfo {
  int Size = 0;
  int SpacingX = 0;
  int SpacingY = 0;
  float scale = 1.0f;
  float labelScale = 1.0f;  // the tile number's scale, so numbers read alike on every size
  int Top = 0, Buttom = 0, Left = 0, Right = 0;  // not used
};

struct KlotskiDefs {
  static constexpr int MinSize = 3;
  static constexpr int MaxSize = 8;
  static constexpr int DefaultSize = 4;
  static constexpr int Hole = -1;             // the empty cell in saved and guide maps
  static constexpr float BoardSide = 676.0f;  // the board area, centred on the board's origin

  static constexpr double SlideSeconds = 0.1;   // a tile sliding one cell; gates the guide
  static constexpr double EffectSeconds = 2.0;  // start and success effects
  // Keys pressed during a slide wait for it: enough for a held key's auto-repeat to cross the
  // widest board, few enough that the tiles stop soon after the key is let go.
  static constexpr std::size_t MaxQueuedKeys = MaxSize;

  static constexpr std::string_view LevelKey = "KlotskiLevel";
  static constexpr std::string_view GuideKey = "KlotskiGuide";
  static constexpr std::string_view LastGameKey = "lastGame";
  static constexpr std::string_view LastGameCode = "4";
  static std::string TimeKey(int size) { return "KlotskiTime" + std::to_string(size); }

  static constexpr std::string_view FireworkSound = "firework";  // of the "Tetris" group
  static constexpr std::string_view HomeMusic = "HomeBG";

  // The guide board, in reading order, three touches from solved, and the tiles to touch.
  static constexpr std::array<int, 16> GuideList = {1, 2,  4, -1, 5,  6,  3,  8,
                                                    9, 10, 7, 12, 13, 14, 11, 15};
  static constexpr std::array<int, 3> GuideTouchList = {4, 11, 15};
  static constexpr int GuideSize = 4;

  static bool ValidSize(int n) { return n >= MinSize && n <= MaxSize; }

  // The layout of size n; nullopt outside 3..8.
  static std::optional<KlotskiMapInfo> MapInfo(int n) {
    switch (n) {
      case 3:
        return KlotskiMapInfo{220, 4, 4, 2.1f, 0.6f};
      case 4:
        return KlotskiMapInfo{164, 4, 4, 1.64f, 0.5f};
      case 5:
        return KlotskiMapInfo{130, 4, 4, 1.3f, 0.45f};
      case 6:
        return KlotskiMapInfo{108, 4, 4, 1.08f, 0.4f};
      case 7:
        return KlotskiMapInfo{92, 4, 4, 0.92f, 0.45f};
      case 8:
        return KlotskiMapInfo{80, 4, 4, 0.8f, 0.4f};
      default:
        return std::nullopt;
    }
  }

  // Centre of cell (row across, col down) on a board of size n, y up; the origin for a bad size.
  static engine::Vec2 CellPosition(int n, int row, int col) {
    const auto info = MapInfo(n);
    if (!info) return {};
    const float side = static_cast<float>(info->Size);
    const float mx =
        (BoardSide - static_cast<float>(n * info->Size + (n - 1) * info->SpacingX)) / 2;
    const float my =
        (BoardSide - static_cast<float>(n * info->Size + (n - 1) * info->SpacingY)) / 2;
    return {-BoardSide / 2 + mx + (static_cast<float>(row) + 0.5f) * side +
                static_cast<float>(row * info->SpacingX),
            BoardSide / 2 - my - (static_cast<float>(col) + 0.5f) * side -
                static_cast<float>(col * info->SpacingY)};
  }
};

}  // namespace gb
