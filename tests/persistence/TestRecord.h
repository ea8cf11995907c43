#pragma once
// A record shaped like the games' ones: it validates itself, so a decoded record is either the one
// written or rejected. "Added" stands for a field introduced after files were already saved.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

struct TestRecord {
  int Serial = 0;
  std::vector<int> Cells;  // every cell holds Serial
  int Added = 9;

  static TestRecord Make(int serial, int cells = 200) {
    return {serial, std::vector<int>(static_cast<std::size_t>(cells), serial), 9};
  }

  nlohmann::json ToJson() const { return {{"Serial", Serial}, {"Cells", Cells}, {"Added", Added}}; }

  static std::optional<TestRecord> FromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("Serial") || !j["Serial"].is_number_integer() ||
        !j.contains("Cells") || !j["Cells"].is_array())
      return std::nullopt;
    TestRecord r;
    r.Serial = j["Serial"].get<int>();
    for (const auto& cell : j["Cells"]) {
      if (!cell.is_number_integer() || cell.get<int>() != r.Serial) return std::nullopt;
      r.Cells.push_back(cell.get<int>());
    }
    if (j.contains("Added")) r.Added = j["Added"].get<int>();
    return r;
  }

  friend bool operator==(const TestRecord&, const TestRecord&) = default;
};
