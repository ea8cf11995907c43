#pragma once
// The bytes of a saved-game file: a small header naming the format and the game, then the record's
// named fields as CBOR, guarded by length and checksum so damage is noticed rather than trusted.
//
//   "GBGD" | version (1 byte) | name length (1) | game name | payload length (4, LE)
//   | CRC-32 of payload (4, LE) | CBOR payload
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

class GameDataCodec {
 public:
  static constexpr std::uint8_t kFormatVersion = 1;

  static std::string Encode(std::string_view gameName, const nlohmann::json& record);

  // nullopt, with the reason in `problem`, for anything but a whole file of `gameName` in a format
  // this version reads.
  static std::optional<nlohmann::json> Decode(std::string_view gameName, std::string_view bytes,
                                              std::string& problem);
};

std::uint32_t Crc32(std::string_view bytes);

}  // namespace gb
