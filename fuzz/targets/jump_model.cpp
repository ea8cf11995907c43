// The jump game's model files: any text is a model or a reason, never a crash.
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "games/jump/screen/JumpMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const auto json = nlohmann::json::parse(gb::fuzz::Text(data, size), nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  const auto mesh = gb::ParseMesh(json, error);
  GB_FUZZ_CHECK(mesh.has_value() || !error.empty());
  return 0;
}
