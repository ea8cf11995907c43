/*
 * Packs a game's JSON record into a checked binary file image and unpacks it again. Encode writes
 * header, checksum and CBOR payload; Decode walks the same layout in the same order, cutting each
 * part off the front of the view, and stops at the first mismatch with a reason. Only a payload
 * whose length and checksum agree reaches the CBOR parser, which feeds BoundedDom so that nesting
 * stays limited. Any change to the layout must be made on both sides.
 */
#include "persistence/GameDataCodec.h"

#include <array>
#include <vector>

namespace gb {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kMagic = "GBGD";
// Saved records are a few levels deep; a crafted file must not recurse the decoder off the stack.
constexpr std::size_t kMaxDepth = 64;

// Each entry is the CRC of one byte value, worked out over eight shifts with the reflected CRC-32
// polynomial, so that Crc32 can take a byte per step.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

// Lowest byte first whatever the machine's byte order: 0x01020304 is written as 04 03 02 01.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// The caller must make sure that at least four bytes are present; no length is checked here.
std::uint32_t GetU32(std::string_view in) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[static_cast<std::size_t>(i)]))
         << (8 * i);
  return v;
}

// Builds the DOM like the library's own parser, but refuses to nest deeper than kMaxDepth.
class BoundedDom : public nlohmann::json_sax<Json> {
 public:
  // The false turns off exceptions in the library's DOM builder, so its errors show up through
  // is_errored() instead.
  explicit BoundedDom(Json& out) : dom_(out, false) {}

  bool null() override { return dom_.null(); }
  bool boolean(bool v) override { return dom_.boolean(v); }
  bool number_integer(number_integer_t v) override { return dom_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return dom_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override {
    return dom_.number_float(v, s);
  }
  bool string(string_t& v) override { return dom_.string(v); }
  bool binary(binary_t& v) override { return dom_.binary(v); }
  // Enter comes first, so a container that is too deep is never added to the DOM; returning false
  // makes the parser stop.
  bool start_object(std::size_t n) override { return Enter() && dom_.start_object(n); }
  bool key(string_t& v) override { return dom_.key(v); }
  bool end_object() override { return Leave() && dom_.end_object(); }
  bool start_array(std::size_t n) override { return Enter() && dom_.start_array(n); }
  bool end_array() override { return Leave() && dom_.end_array(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    failed_ = true;
    return false;
  }

  bool TooDeep() const { return tooDeep_; }
  bool Failed() const { return failed_ || tooDeep_ || dom_.is_errored(); }

 private:
  bool Enter() {
    // The 64th open container is still accepted, the 65th is refused. The flag stays set, so the
    // reason survives the aborted parse.
    if (++depth_ > kMaxDepth) tooDeep_ = true;
    return !tooDeep_;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  // Writes into the Json passed to the constructor, which must therefore outlive this object.
  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
  bool failed_ = false;
};

}  // namespace

// Standard CRC-32, with the register inverted at the start and the end; empty input gives 0.
std::uint32_t Crc32(std::string_view bytes) {
  static constexpr auto kTable = MakeCrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended.
  for (char ch : bytes) c = kTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string GameDataCodec::Encode(std::string_view gameName, const nlohmann::json& record) {
  std::vector<std::uint8_t> cbor = Json::to_cbor(record);
  std::string_view payload(reinterpret_cast<const char*>(cbor.data()), cbor.size());
  std::string out(kMagic);
  out.push_back(static_cast<char>(kFormatVersion));
  // The length has a single byte, so a name may be at most 255 bytes long. With the six-byte
  // "Tetris" the payload starts at offset 4 + 2 + 6 + 8 = 20.
  out.push_back(static_cast<char>(gameName.size()));
  out.append(gameName);
  PutU32(out, static_cast<std::uint32_t>(payload.size()));
  PutU32(out, Crc32(payload));
  out.append(payload);
  return out;
}

std::optional<nlohmann::json> GameDataCodec::Decode(std::string_view gameName,
                                                    std::string_view bytes, std::string& problem) {
  auto fail = [&problem](std::string why) -> std::optional<nlohmann::json> {
    problem = std::move(why);
    return std::nullopt;
  };
  // The size test also covers the version and name length bytes read next.
  if (bytes.size() < kMagic.size() + 2 || bytes.substr(0, kMagic.size()) != kMagic)
    return fail("not a saved-game file");
  bytes.remove_prefix(kMagic.size());
  auto version = static_cast<std::uint8_t>(bytes[0]);
  if (version != kFormatVersion)
    return fail("format version " + std::to_string(version) + " is not readable by this version");
  auto nameLength = static_cast<std::size_t>(static_cast<unsigned char>(bytes[1]));
  bytes.remove_prefix(2);
  // The 8 stands for the payload length and checksum, so both GetU32 calls have their bytes.
  if (bytes.size() < nameLength + 8) return fail("truncated header");
  if (bytes.substr(0, nameLength) != gameName)
    return fail("belongs to game \"" + std::string(bytes.substr(0, nameLength)) + "\"");
  bytes.remove_prefix(nameLength);
  std::uint32_t length = GetU32(bytes);
  std::uint32_t checksum = GetU32(bytes.substr(4));
  bytes.remove_prefix(8);
  // The payload must fill the rest exactly; a longer file is refused as well as a shorter one.
  if (bytes.size() != length)
    return fail(bytes.size() < length ? "truncated record" : "unexpected bytes after the record");
  if (Crc32(bytes) != checksum) return fail("checksum mismatch");

  Json record;
  BoundedDom dom(record);
  bool parsed = false;
  try {
    // The final true is strict mode: bytes left over after the first CBOR value make the parse
    // fail.
    parsed = Json::sax_parse(bytes.begin(), bytes.end(), &dom, Json::input_format_t::cbor, true);
  } catch (const std::exception& failure) {
    return fail(std::string("undecodable record: ") + failure.what());
  }
  // Tested before Failed(), which is also true in this case and would give the vaguer reason.
  if (dom.TooDeep()) return fail("record nested too deeply");
  if (!parsed || dom.Failed() || record.is_discarded()) return fail("undecodable record");
  return record;
}

}  // namespace gb
