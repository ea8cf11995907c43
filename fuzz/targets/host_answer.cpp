// Answers a host sends by name: the first line is the handler's name, each further line one
// argument. Valid or not, judging one never crashes; the coded answer "type#a#b" of a Callback is
// also read as the bridge reads it (unknown types and bad numbers are logged and dropped).
#include <string>
#include <vector>

#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "fuzz/FuzzSupport.h"
#include "platform/bridge/HostAnswer.h"
#include "platform/bridge/SDKManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string_view text = gb::fuzz::Text(data, size);
  gb::HostAnswer answer;
  std::size_t start = 0;
  bool first = true;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line(text.substr(start, end - start));
    if (first) {
      answer.method = line;
    } else {
      answer.args.push_back(line);
    }
    first = false;
    start = end + 1;
  }
  std::string why;
  if (!gb::IsValidHostAnswer(answer, &why)) GB_FUZZ_CHECK(!why.empty());
  if (answer.method == "Callback" && answer.args.size() == 1) {
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    gb::SDKManager::Inst().Callback(answer.args[0]);
    engine::SetMainPreferences(nullptr);
  }
  return 0;
}
