#include "games/block/rules/TetrisGameData.h"

#include <bitset>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "games/block/rules/BlockDefs.h"
#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeConfig.h"

namespace gb::block {
namespace {

using Json = nlohmann::json;

constexpr double kMaxFaceSeconds = 1e6;

void Reject(std::string_view why) {
  engine::LogError(std::string("TetrisGameData rejected: ") + std::string(why));
}

// An integer field in [lo, hi]; `fallback` when absent; nullopt when present but not such an int.
std::optional<int> IntField(const Json& j, const char* name, int lo, int hi,
                            std::optional<int> fallback = std::nullopt) {
  auto it = j.find(name);
  if (it == j.end()) return fallback;
  if (!it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) {
    // The parser keeps every non-negative integer as unsigned: both ends still apply.
    std::uint64_t u = it->get<std::uint64_t>();
    if (hi < 0 || u > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(u) < lo) {
      return std::nullopt;
    }
    return static_cast<int>(u);
  }
  std::int64_t v = it->get<std::int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<bool> BoolField(const Json& j, const char* name, bool fallback) {
  auto it = j.find(name);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

std::optional<float> FloatField(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end()) return 0.0f;
  if (!it->is_number()) return std::nullopt;
  double v = it->get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1e6) return std::nullopt;
  return static_cast<float>(v);
}

Json EmojiToJson(const ShapeEmoji& e) {
  return {{"Index", e.Index}, {"LstTime", e.LstTime}};
}

// Faces are cosmetic: a damaged timing falls back to the default rather than losing the game.
ShapeEmoji EmojiFromJson(const Json& j) {
  ShapeEmoji e;
  if (!j.is_object()) return e;
  auto index = IntField(j, "Index", 1, 3);
  auto times = j.find("LstTime");
  if (!index || times == j.end() || !times->is_array() || times->size() != e.LstTime.size()) {
    engine::LogError("TetrisGameData: block face timing damaged, using the default");
    return e;
  }
  ShapeEmoji out;
  out.Index = *index;
  for (std::size_t i = 0; i < out.LstTime.size(); ++i) {
    const Json& t = (*times)[i];
    // A float holds any sane timing; beyond it the conversion itself would be undefined.
    if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0 ||
        t.get<double>() > kMaxFaceSeconds) {
      return e;
    }
    out.LstTime[i] = t.get<float>();
  }
  return out;
}

Json BlockToJson(const ShapeBlockData& b) {
  return {{"X", b.X},
          {"Y", b.Y},
          {"ShapeId", b.ShapeId},
          {"BlockId", b.BlockId},
          {"Emoji", EmojiToJson(b.Emoji)},
          {"IsOffsetX", b.IsOffsetX},
          {"IsOffsetY", b.IsOffsetY},
          {"Status", static_cast<int>(b.Status)}};
}

// `coordMin`..`coordMax` bound X and Y: cells on the board, offsets in a shape.
std::optional<ShapeBlockData> BlockFromJson(const Json& j, int coordMin, int coordMax) {
  if (!j.is_object()) return std::nullopt;
  auto x = IntField(j, "X", coordMin, coordMax);
  auto y = IntField(j, "Y", coordMin, coordMax);
  auto shapeId =
      IntField(j, "ShapeId", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
  auto status = IntField(j, "Status", 0, static_cast<int>(ShapeStatus::End), 0);
  auto offX = BoolField(j, "IsOffsetX", false);
  auto offY = BoolField(j, "IsOffsetY", false);
  auto colour = j.find("BlockId");
  if (!x || !y || !shapeId || !status || !offX || !offY || colour == j.end() ||
      !colour->is_string() || !IsBlockColour(colour->get<std::string>())) {
    return std::nullopt;
  }
  ShapeBlockData b(*x, *y, colour->get<std::string>(), static_cast<ShapeStatus>(*status));
  b.ShapeId = *shapeId;
  b.IsOffsetX = *offX;
  b.IsOffsetY = *offY;
  if (auto e = j.find("Emoji"); e != j.end()) b.Emoji = EmojiFromJson(*e);
  return b;
}

Json TransShapeToJson(const TransShapeData& s) {
  Json blocks = Json::array();
  for (const ShapeBlockData& b : s.LstShapeBlock) blocks.push_back(BlockToJson(b));
  return {{"LstShapeBlock", blocks},
          {"ShapeId", s.ShapeId},
          {"XCount", s.XCount},
          {"YCount", s.YCount},
          {"InitPos", s.InitPos},
          {"x", s.x},
          {"y", s.y},
          {"z", s.z}};
}

std::optional<TransShapeData> TransShapeFromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  TransShapeData s;
  auto blocks = j.find("LstShapeBlock");
  if (blocks == j.end() || !blocks->is_array()) return std::nullopt;
  for (const Json& jb : *blocks) {
    auto b = BlockFromJson(jb, -2, 2);
    if (!b) return std::nullopt;
    s.LstShapeBlock.push_back(std::move(*b));
  }
  auto id =
      IntField(j, "ShapeId", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
  auto xCount = IntField(j, "XCount", 1, 5);
  auto yCount = IntField(j, "YCount", 1, 5);
  auto initPos = IntField(j, "InitPos", -1, kTraySize - 1, -1);
  auto px = FloatField(j, "x");
  auto py = FloatField(j, "y");
  auto pz = FloatField(j, "z");
  if (!id || !xCount || !yCount || !initPos || !px || !py || !pz) return std::nullopt;
  if (ShapeConfig::FindEntry(s.LstShapeBlock, *xCount, *yCount) < 0) return std::nullopt;
  s.ShapeId = *id;
  s.XCount = *xCount;
  s.YCount = *yCount;
  s.InitPos = *initPos;
  s.x = *px;
  s.y = *py;
  s.z = *pz;
  return s;
}

bool HasFullLine(const std::bitset<kCellCount>& occupied) {
  for (int i = 0; i < kBoardSize; ++i) {
    bool row = true, column = true;
    for (int k = 0; k < kBoardSize; ++k) {
      row = row && occupied.test(CellIndex({k, i}));
      column = column && occupied.test(CellIndex({i, k}));
    }
    if (row || column) return true;
  }
  return false;
}

bool ReadMapData(const Json& j, TetrisGameData& data) {
  auto map = j.find("MapData");
  if (map == j.end() || !map->is_array() || map->size() > static_cast<std::size_t>(kCellCount)) {
    Reject("MapData missing or too large");
    return false;
  }
  std::bitset<kCellCount> occupied;
  for (const Json& jb : *map) {
    auto b = BlockFromJson(jb, 0, kBoardSize - 1);
    if (!b) {
      Reject("a board block is damaged (cell or colour out of range)");
      return false;
    }
    int index = CellIndex({b->X, b->Y});
    if (occupied.test(index)) {
      Reject("two blocks on one cell");
      return false;
    }
    occupied.set(index);
    data.MapData.push_back(std::move(*b));
  }
  // Full lines clear before a save, so one in a record means the record is not from play.
  if (HasFullLine(occupied)) {
    Reject("the board holds a full line");
    return false;
  }
  return true;
}

bool ReadPlaceData(const Json& j, TetrisGameData& data) {
  auto tray = j.find("PlaceData");
  // A tray is refilled as soon as it empties, so a saved one holds one to three shapes.
  if (tray == j.end() || !tray->is_array() || tray->empty() ||
      tray->size() > static_cast<std::size_t>(kTraySize)) {
    Reject("PlaceData missing, empty or holding more than three shapes");
    return false;
  }
  for (const Json& js : *tray) {
    auto s = TransShapeFromJson(js);
    if (!s) {
      Reject("a tray shape is damaged or not a known shape");
      return false;
    }
    data.PlaceData.push_back(std::move(*s));
  }
  return true;
}

}  // namespace

nlohmann::json TetrisGameData::ToJson() const {
  Json map = Json::array();
  for (const ShapeBlockData& b : MapData) map.push_back(BlockToJson(b));
  Json tray = Json::array();
  for (const TransShapeData& s : PlaceData) tray.push_back(TransShapeToJson(s));
  return {{"CurScore", CurScore},     {"CurLevel", CurLevel}, {"HammerCount", HammerCount},
          {"FreshCount", FreshCount}, {"AddCount", AddCount}, {"MapData", map},
          {"PlaceData", tray}};
}

std::optional<TetrisGameData> TetrisGameData::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) {
    Reject("not an object");
    return std::nullopt;
  }
  TetrisGameData data;
  auto score = IntField(j, "CurScore", 0, std::numeric_limits<int>::max());
  auto level = IntField(j, "CurLevel", 0, 100, 0);
  auto hammer = IntField(j, "HammerCount", 0, kPropUsesPerGame, kPropUsesPerGame);
  auto fresh = IntField(j, "FreshCount", 0, kPropUsesPerGame, kPropUsesPerGame);
  auto add = IntField(j, "AddCount", 0, kPropUsesPerGame, kPropUsesPerGame);
  if (!score || !level || !hammer || !fresh || !add) {
    Reject("score, level or a prop count missing or out of range");
    return std::nullopt;
  }
  data.CurScore = *score;
  data.CurLevel = *level;
  data.HammerCount = *hammer;
  data.FreshCount = *fresh;
  data.AddCount = *add;
  if (!ReadMapData(j, data) || !ReadPlaceData(j, data)) return std::nullopt;
  return data;
}

}  // namespace gb::block
