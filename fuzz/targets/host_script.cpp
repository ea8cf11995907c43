// The scripted host's answer file: a script is read whole or refused with a line per bad line;
// a read script hands out its answers in order and every one of them is a valid host answer.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/bridge/HostAnswer.h"
#include "platform/host/HostScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  std::vector<std::string> errors;
  auto script = gb::HostScript::Parse(gb::fuzz::Text(data, size), &errors);
  if (!script) {
    GB_FUZZ_CHECK(!errors.empty());
    return 0;
  }
  for (const char* method : {"showRewardAds", "purchase", "buy", "login", "showInsertAds"}) {
    for (int k = 0; k < 64; ++k) {
      const auto next = script->Next(method);
      if (!next) break;
      if (*next) GB_FUZZ_CHECK(gb::IsValidHostAnswer(**next));
    }
  }
  return 0;
}
