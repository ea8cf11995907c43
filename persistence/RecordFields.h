#pragma once
// Reads the fields of a saved record, checking each against its bounds. A saved game is outside
// data: every field is checked, and the first rejection is logged once, naming the record and the
// field, so a damaged file shows up in the log without a line per field.
//
//   RecordFields read("StarGameData");
//   auto level = read.Int(j, "Level", 1, 9999);          // must be present
//   auto uses = read.Int(j, "HammerCount", 0, 3, 3);      // absent: 3 (older records)
//   if (!level || !uses) return std::nullopt;
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace gb {

class RecordFields {
 public:
  using Json = nlohmann::json;

  explicit RecordFields(std::string record) : record_(std::move(record)) {}

  // An integer in [lo, hi]. Without a fallback a missing field is a rejection.
  std::optional<std::int64_t> Int(const Json& j, std::string_view name, std::int64_t lo,
                                  std::int64_t hi);
  std::optional<std::int64_t> Int(const Json& j, std::string_view name, std::int64_t lo,
                                  std::int64_t hi, std::int64_t fallback);
  // The same, narrowed to int (bounds must lie inside int).
  std::optional<int> Int32(const Json& j, std::string_view name, int lo, int hi);
  std::optional<int> Int32(const Json& j, std::string_view name, int lo, int hi, int fallback);

  std::optional<bool> Bool(const Json& j, std::string_view name);
  std::optional<bool> Bool(const Json& j, std::string_view name, bool fallback);

  // A finite number (integers accepted) in [lo, hi].
  std::optional<double> Float(const Json& j, std::string_view name, double lo, double hi);
  std::optional<double> Float(const Json& j, std::string_view name, double lo, double hi,
                              double fallback);

  std::optional<std::string> String(const Json& j, std::string_view name,
                                    std::size_t maxLength = 4096);

  // An array member with between minSize and maxSize entries; null (and a rejection) otherwise.
  const Json* Array(const Json& j, std::string_view name, std::size_t minSize, std::size_t maxSize);
  // The record itself must be an object.
  bool Object(const Json& j);

  // Records a rejection for a rule the caller checks itself ("two stars share a cell").
  void Reject(std::string_view why);
  bool Rejected() const { return rejected_; }

 private:
  void RejectField(std::string_view name, std::string_view why);

  std::string record_;
  bool rejected_ = false;
};

}  // namespace gb
