#pragma once
// A tree dump of gamebox (--dump-tree) read back: every node on screen with its design-space
// position, found by the end of its path.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::block::e2e {

struct Point {
  float x = 0;
  float y = 0;
};

struct DumpNode {
  const nlohmann::json* json = nullptr;
  std::string path;   // from its root, "UIRoot/GameAnchor/GameItem"
  Point design;       // its pivot in design space (origin at the canvas centre, y up)
  Point world;        // in the board's world below the camera, else the design position
  Point scale{1, 1};  // accumulated
  bool inWorld = false;
  int index = -1;  // in the dump's node list
  int parent = -1;

  const std::string& Name() const { return json->at("name").get_ref<const std::string&>(); }
  std::string Text() const { return json->value("text", std::string()); }
  // Canvas pixels from the top-left of 750 x 1334, as input scripts take them.
  Point Pixel() const { return {design.x + 375, 667 - design.y}; }
};

class ScreenDump {
 public:
  ScreenDump() = default;
  ScreenDump(ScreenDump&&) = default;
  ScreenDump& operator=(ScreenDump&&) = default;
  ScreenDump(const ScreenDump&) = delete;  // nodes point into the JSON
  ScreenDump& operator=(const ScreenDump&) = delete;

  static std::optional<ScreenDump> Load(const std::filesystem::path& file);

  std::string Scene() const { return json_.value("scene", std::string()); }
  // Nodes active on screen whose path ends with `suffix`, in tree order.
  std::vector<DumpNode> All(std::string_view suffix) const;
  std::optional<DumpNode> First(std::string_view suffix) const;
  bool Has(std::string_view suffix) const { return First(suffix).has_value(); }
  // The active children of a node of this dump.
  std::vector<DumpNode> Children(const DumpNode& parent) const;

  // The board camera's mapping from world to design space.
  Point WorldToDesign(Point world) const;

 private:
  void Walk(const nlohmann::json& node, int parent);

  nlohmann::json json_;
  std::vector<DumpNode> nodes_;
  Point camera_{4.5f, 4.5f};
  float unitsPerWorld_ = 68;
};

}  // namespace gb::block::e2e
