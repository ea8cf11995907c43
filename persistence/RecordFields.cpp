/*
 * Each getter finds a member by name, checks its JSON type, then its bounds, and returns the value
 * or an empty result. Failures pass through RejectField into Reject, which latches one flag and
 * logs only the first reason. The fallback overloads test for absence alone and hand everything
 * else to the strict ones, so a member that is present but bad is still a rejection.
 */
#include "persistence/RecordFields.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace gb {
namespace {

using Json = nlohmann::json;

// A value that is not an object yields null just as an absent member does, so the getters report
// "missing" instead of throwing. An explicit JSON null is found, so it gets no fallback and fails
// the type check. The pointer refers into j and lasts no longer than that element.
const Json* Member(const Json& j, std::string_view name) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(name);
  return it == j.end() ? nullptr : &*it;
}

// Unsigned values past int64 are out of every bound we use; saturate rather than wrap.
std::int64_t AsInt64(const Json& v) {
  // Without the cap, 18446744073709551615 would turn into -1 and could pass a range that includes
  // -1.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(u);
  }
  return v.get<std::int64_t>();
}

}  // namespace

void RecordFields::Reject(std::string_view why) {
  // Later failures still give their callers an empty result; only the log line is held back.
  if (rejected_) return;
  rejected_ = true;
  engine::LogError(record_ + " rejected: " + std::string(why));
}

void RecordFields::RejectField(std::string_view name, std::string_view why) {
  Reject(std::string(name) + " " + std::string(why));
}

bool RecordFields::Object(const Json& j) {
  if (j.is_object()) return true;
  Reject("not an object");
  return false;
}

std::optional<std::int64_t> RecordFields::Int(const Json& j, std::string_view name, std::int64_t lo,
                                              std::int64_t hi) {
  const Json* v = Member(j, name);
  if (v == nullptr) {
    RejectField(name, "missing");
    return std::nullopt;
  }
  // True for signed and unsigned integers alike, but false for 3.0, which is stored as floating
  // point.
  if (!v->is_number_integer()) {
    RejectField(name, "is not an integer");
    return std::nullopt;
  }
  std::int64_t n = AsInt64(*v);
  if (n < lo || n > hi) {
    RejectField(name, "out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return std::nullopt;
  }
  return n;
}

std::optional<std::int64_t> RecordFields::Int(const Json& j, std::string_view name, std::int64_t lo,
                                              std::int64_t hi, std::int64_t fallback) {
  // The fallback is returned as it stands, without a check against lo and hi.
  if (Member(j, name) == nullptr) return fallback;
  return Int(j, name, lo, hi);
}

std::optional<int> RecordFields::Int32(const Json& j, std::string_view name, int lo, int hi) {
  auto v = Int(j, name, lo, hi);
  if (!v) return std::nullopt;
  // The cast loses nothing, because Int has already held the value between two int bounds.
  return static_cast<int>(*v);
}

std::optional<int> RecordFields::Int32(const Json& j, std::string_view name, int lo, int hi,
                                       int fallback) {
  auto v = Int(j, name, lo, hi, fallback);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<bool> RecordFields::Bool(const Json& j, std::string_view name) {
  const Json* v = Member(j, name);
  if (v == nullptr || !v->is_boolean()) {
    RejectField(name, v == nullptr ? "missing" : "is not a boolean");
    return std::nullopt;
  }
  return v->get<bool>();
}

std::optional<bool> RecordFields::Bool(const Json& j, std::string_view name, bool fallback) {
  if (Member(j, name) == nullptr) return fallback;
  return Bool(j, name);
}

std::optional<double> RecordFields::Float(const Json& j, std::string_view name, double lo,
                                          double hi) {
  const Json* v = Member(j, name);
  if (v == nullptr || !v->is_number()) {
    RejectField(name, v == nullptr ? "missing" : "is not a number");
    return std::nullopt;
  }
  double d = v->get<double>();
  // NaN compares false with both bounds, so without the isfinite test it would pass as in range.
  if (!std::isfinite(d) || d < lo || d > hi) {
    RejectField(name, "out of range");
    return std::nullopt;
  }
  return d;
}

std::optional<double> RecordFields::Float(const Json& j, std::string_view name, double lo,
                                          double hi, double fallback) {
  if (Member(j, name) == nullptr) return fallback;
  return Float(j, name, lo, hi);
}

std::optional<std::string> RecordFields::String(const Json& j, std::string_view name,
                                                std::size_t maxLength) {
  const Json* v = Member(j, name);
  if (v == nullptr || !v->is_string()) {
    RejectField(name, v == nullptr ? "missing" : "is not a string");
    return std::nullopt;
  }
  // Taken by reference so that an overlong text is measured before it is copied. The size counts
  // bytes, so a three-byte UTF-8 character uses three of maxLength.
  const auto& s = v->get_ref<const std::string&>();
  if (s.size() > maxLength) {
    RejectField(name, "too long");
    return std::nullopt;
  }
  return s;
}

const Json* RecordFields::Array(const Json& j, std::string_view name, std::size_t minSize,
                                std::size_t maxSize) {
  const Json* v = Member(j, name);
  if (v == nullptr || !v->is_array()) {
    RejectField(name, v == nullptr ? "missing" : "is not an array");
    return nullptr;
  }
  // Only the count is checked; the entries are left to the caller, who reads them through a
  // pointer into j.
  if (v->size() < minSize || v->size() > maxSize) {
    RejectField(name, "has " + std::to_string(v->size()) + " entries");
    return nullptr;
  }
  return v;
}

}  // namespace gb
