#pragma once
// The saved block puzzle game. Decoding rejects a record that could not have come from play, so a
// damaged file starts a fresh game instead of a broken board.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "games/block/rules/ShapeBlockData.h"

namespace gb::block {

// A shape still waiting in the tray.
struct TransShapeData {
  std::vector<ShapeBlockData> LstShapeBlock;  // offsets from the anchor
  int ShapeId = 0;
  int XCount = 1;
  int YCount = 1;
  int InitPos = -1;
  float x = 0;  // the shape's Pos
  float y = 0;
  float z = 0;

  friend bool operator==(const TransShapeData&, const TransShapeData&) = default;
};

struct TetrisGameData {
  int CurScore = 0;
  int CurLevel = 0;
  int HammerCount = 3;
  int FreshCount = 3;
  int AddCount = 3;
  std::vector<ShapeBlockData> MapData;    // occupied cells, x outer 0..9, y inner 0..9
  std::vector<TransShapeData> PlaceData;  // the tray's waiting shapes, in tray order

  nlohmann::json ToJson() const;
  // nullopt (with an error line) for a record play cannot produce: a field out of range, two
  // blocks on one cell, a full line, an unknown colour, a tray shape not in the catalogue, an
  // empty or overfull tray. Fields missing from older records take their defaults.
  static std::optional<TetrisGameData> FromJson(const nlohmann::json& j);

  friend bool operator==(const TetrisGameData&, const TetrisGameData&) = default;
};

}  // namespace gb::block
