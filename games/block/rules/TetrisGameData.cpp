/*
 * Turns a saved block game into JSON and back. ToJson writes the scalars, the board and the tray
 * through one small writer per nested type. FromJson mirrors it with readers that return nullopt
 * on damage. It checks the scalars first, then the board, then the tray, and stops at the first
 * part that fails. ReadMapData and ReadPlaceData append straight into the game being built, which
 * is dropped whole on failure, so a caller never sees half a record. The key strings of a writer
 * and its reader must stay the same.
 */
#include "games/block/rules/TetrisGameData.h"

#include <bitset>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "games/block/rules/BlockDefs.h"
#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeConfig.h"
#include "persistence/RecordFields.h"

namespace gb::block {
namespace {

using Json = nlohmann::json;

// Floats of a tray shape's position; an absent one is 0.
std::optional<float> FloatField(RecordFields& read, const Json& j, const char* name) {
  auto v = read.Float(j, name, -1e6, 1e6, 0.0);
  if (!v) return std::nullopt;
  return static_cast<float>(*v);
}

// EmojiFromJson needs both keys; without one of them the face is read back as the default.
Json EmojiToJson(const ShapeEmoji& e) {
  return {{"Index", e.Index}, {"LstTime", e.LstTime}};
}

// Faces are cosmetic: a damaged timing falls back to the default rather than losing the game.
ShapeEmoji EmojiFromJson(const Json& j) {
  // e stays at the defaults for every early return, while out collects the values read. A bad last
  // entry therefore can't leave a mix of saved and default timings.
  ShapeEmoji e;
  if (!j.is_object()) return e;
  RecordFields read("TetrisGameData block face");
  auto index = read.Int32(j, "Index", 1, 3);
  auto times = j.find("LstTime");
  // The size must equal that of the default LstTime, because the loop below fills it index by
  // index.
  if (!index || times == j.end() || !times->is_array() || times->size() != e.LstTime.size()) {
    engine::LogError("TetrisGameData: block face timing damaged, using the default");
    return e;
  }
  ShapeEmoji out;
  out.Index = *index;
  for (std::size_t i = 0; i < out.LstTime.size(); ++i) {
    const Json& t = (*times)[i];
    // is_number comes first because get<double>() throws on any other JSON type. A time of 0 is
    // accepted; a negative one gives the default face.
    if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0) return e;
    out.LstTime[i] = t.get<float>();
  }
  return out;
}

// Status is stored as the number of its enumerator, so reordering ShapeStatus would change the
// meaning of existing records.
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
std::optional<ShapeBlockData> BlockFromJson(RecordFields& read, const Json& j, int coordMin,
                                            int coordMax) {
  if (!j.is_object()) return std::nullopt;
  auto x = read.Int32(j, "X", coordMin, coordMax);
  auto y = read.Int32(j, "Y", coordMin, coordMax);
  // Any int is accepted here, and a missing ShapeId becomes 0 instead of failing the block.
  auto shapeId =
      read.Int32(j, "ShapeId", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
  // The range 0 to End is what makes the cast to ShapeStatus further down valid.
  auto status = read.Int32(j, "Status", 0, static_cast<int>(ShapeStatus::End), 0);
  auto offX = read.Bool(j, "IsOffsetX", false);
  auto offY = read.Bool(j, "IsOffsetY", false);
  auto colour = j.find("BlockId");
  // The order matters: the iterator is compared with end() before it is followed, and is_string()
  // is tested before get<std::string>(), which throws on another type.
  if (!x || !y || !shapeId || !status || !offX || !offY || colour == j.end() ||
      !colour->is_string() || !IsBlockColour(colour->get<std::string>())) {
    return std::nullopt;
  }
  ShapeBlockData b(*x, *y, colour->get<std::string>(), static_cast<ShapeStatus>(*status));
  b.ShapeId = *shapeId;
  b.IsOffsetX = *offX;
  b.IsOffsetY = *offY;
  // Emoji may be absent, and a damaged one doesn't fail the block, since EmojiFromJson returns a
  // face in every case.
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

// All or nothing: one bad block or field gives nullopt. The fields are copied into s after every
// check has passed.
std::optional<TransShapeData> TransShapeFromJson(RecordFields& read, const Json& j) {
  if (!j.is_object()) return std::nullopt;
  TransShapeData s;
  auto blocks = j.find("LstShapeBlock");
  if (blocks == j.end() || !blocks->is_array()) return std::nullopt;
  for (const Json& jb : *blocks) {
    // Offsets of -2 to 2 around the anchor span five cells, the same limit as the 1 to 5 allowed
    // for XCount and YCount below.
    auto b = BlockFromJson(read, jb, -2, 2);
    if (!b) return std::nullopt;
    s.LstShapeBlock.push_back(std::move(*b));
  }
  auto id =
      read.Int32(j, "ShapeId", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
  auto xCount = read.Int32(j, "XCount", 1, 5);
  auto yCount = read.Int32(j, "YCount", 1, 5);
  // -1, the member's own default, is accepted beside the slot numbers 0 to kTraySize - 1, and also
  // stands in for a missing field.
  auto initPos = read.Int32(j, "InitPos", -1, kTraySize - 1, -1);
  auto px = FloatField(read, j, "x");
  auto py = FloatField(read, j, "y");
  auto pz = FloatField(read, j, "z");
  if (!id || !xCount || !yCount || !initPos || !px || !py || !pz) return std::nullopt;
  // In-range offsets are not enough: the blocks together with both counts must match a catalogue
  // entry, and a negative result means none does. An empty block list passes the loop above, so it
  // too is judged here.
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

// One pass of i tests both row i and column i. For i = 2 the inner loop looks at (0,2) to (9,2)
// for the row and at (2,0) to (2,9) for the column; a single gap makes that line false.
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

// Fills data.MapData in the order of the record and marks each cell in a bitset to find repeats
// and full lines. An empty array is valid: it is a board with no blocks.
bool ReadMapData(RecordFields& read, const Json& j, TetrisGameData& data) {
  auto map = j.find("MapData");
  // More entries than cells would have to repeat a cell, so such an array is refused before any of
  // it is decoded.
  if (map == j.end() || !map->is_array() || map->size() > static_cast<std::size_t>(kCellCount)) {
    read.Reject("MapData missing or too large");
    return false;
  }
  std::bitset<kCellCount> occupied;
  for (const Json& jb : *map) {
    auto b = BlockFromJson(read, jb, 0, kBoardSize - 1);
    if (!b) {
      read.Reject("a board block is damaged (cell or colour out of range)");
      return false;
    }
    // BlockFromJson has already held X and Y to 0..kBoardSize - 1, which keeps this index inside
    // the bitset; test() throws beyond its size.
    int index = CellIndex({b->X, b->Y});
    if (occupied.test(index)) {
      read.Reject("two blocks on one cell");
      return false;
    }
    occupied.set(index);
    data.MapData.push_back(std::move(*b));
  }
  // Full lines clear before a save, so one in a record means the record is not from play.
  if (HasFullLine(occupied)) {
    read.Reject("the board holds a full line");
    return false;
  }
  return true;
}

// Appends the shapes in array order, which keeps the tray order that ToJson wrote.
bool ReadPlaceData(RecordFields& read, const Json& j, TetrisGameData& data) {
  auto tray = j.find("PlaceData");
  // A tray is refilled as soon as it empties, so a saved one holds one to three shapes.
  if (tray == j.end() || !tray->is_array() || tray->empty() ||
      tray->size() > static_cast<std::size_t>(kTraySize)) {
    read.Reject("PlaceData missing, empty or holding more than three shapes");
    return false;
  }
  for (const Json& js : *tray) {
    auto s = TransShapeFromJson(read, js);
    if (!s) {
      read.Reject("a tray shape is damaged or not a known shape");
      return false;
    }
    data.PlaceData.push_back(std::move(*s));
  }
  return true;
}

}  // namespace

// Writes the fields without checking them. A game with an empty PlaceData or a full line can be
// written, but FromJson will refuse it, so save when the board and the tray are settled.
nlohmann::json TetrisGameData::ToJson() const {
  Json map = Json::array();
  for (const ShapeBlockData& b : MapData) map.push_back(BlockToJson(b));
  Json tray = Json::array();
  for (const TransShapeData& s : PlaceData) tray.push_back(TransShapeToJson(s));
  // Each inner pair begins with a string, which is why nlohmann::json builds an object from this
  // list and not an array.
  return {{"CurScore", CurScore},     {"CurLevel", CurLevel}, {"HammerCount", HammerCount},
          {"FreshCount", FreshCount}, {"AddCount", AddCount}, {"MapData", map},
          {"PlaceData", tray}};
}

std::optional<TetrisGameData> TetrisGameData::FromJson(const nlohmann::json& j) {
  RecordFields read("TetrisGameData");
  if (!read.Object(j)) return std::nullopt;
  TetrisGameData data;
  // The score has no default, so a record without it is refused. A missing level becomes 0, and a
  // missing prop count becomes the full kPropUsesPerGame.
  auto score = read.Int32(j, "CurScore", 0, std::numeric_limits<int>::max());
  auto level = read.Int32(j, "CurLevel", 0, 100, 0);
  auto hammer = read.Int32(j, "HammerCount", 0, kPropUsesPerGame, kPropUsesPerGame);
  auto fresh = read.Int32(j, "FreshCount", 0, kPropUsesPerGame, kPropUsesPerGame);
  auto add = read.Int32(j, "AddCount", 0, kPropUsesPerGame, kPropUsesPerGame);
  if (!score || !level || !hammer || !fresh || !add) {
    read.Reject("score, level or a prop count missing or out of range");
    return std::nullopt;
  }
  data.CurScore = *score;
  data.CurLevel = *level;
  data.HammerCount = *hammer;
  data.FreshCount = *fresh;
  data.AddCount = *add;
  // The || stops at the first failure, so the tray isn't read once the board has been refused.
  if (!ReadMapData(read, j, data) || !ReadPlaceData(read, j, data)) return std::nullopt;
  return data;
}

}  // namespace gb::block
