/*
 * Records host calls and answers them from a parsed script. Both ways of construction end in Load,
 * which fills the script or leaves it empty. Call then takes the next answer for its method and
 * queues it on the scheduler, with this host as owner.
 */
#include "platform/host/ScriptedHost.h"

#include <memory>

#include "core/LogDebug.h"
#include "engine/base/AtomicFile.h"
#include "platform/bridge/HostAnswer.h"

namespace gb {

namespace {

constexpr std::string_view kTag = "ScriptedHost";
constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

}  // namespace

ScriptedHost::ScriptedHost(const std::filesystem::path& file, engine::Scheduler& scheduler)
    : scheduler_(scheduler) {
  // The size limit is 1 << 20, or 1,048,576 bytes. A failed read leaves script_ empty, so later
  // calls are still recorded but get no answer.
  auto text = engine::ReadFileBytes(file, kMaxScriptBytes);
  if (!text) {
    LogDebug::LogError(kTag, "读不到脚本 " + file.string() + ", 不作任何回答");
    return;
  }
  Load(*text, file.string());
}

std::unique_ptr<ScriptedHost> ScriptedHost::FromText(std::string_view text,
                                                     engine::Scheduler& scheduler,
                                                     std::string_view origin) {
  std::unique_ptr<ScriptedHost> host(new ScriptedHost(scheduler));
  host->Load(text, origin);
  return host;
}

ScriptedHost::~ScriptedHost() {
  // Answers still waiting are dropped with the host, so none is delivered after it is gone.
  scheduler_.CancelOwner(this);
}

void ScriptedHost::Load(std::string_view text, std::string_view origin) {
  std::vector<std::string> errors;
  script_ = HostScript::Parse(text, &errors);
  for (const auto& e : errors) LogDebug::LogError(kTag, std::string(origin) + " " + e);
  if (!script_) LogDebug::LogError(kTag, "脚本有误 " + std::string(origin) + ", 不作任何回答");
}

void ScriptedHost::Call(std::string_view method, std::vector<std::string> args) {
  // Recorded before the script is consulted, so calls without an answer show up in Calls too.
  calls_.push_back({std::string(method), args});
  if (!script_) return;
  // Two optionals are nested here: an empty outer one means the script has nothing for this call,
  // an empty inner one is a scripted silence.
  auto next = script_->Next(method);
  if (!next) {
    LogDebug::Log(LogDebug::Tagged(kTag, std::string(method) + ": 脚本没有回答"));
    return;
  }
  if (!next->has_value()) return;  // "none"
  scheduler_.NextAdvance(this, [answer = std::move(**next)] { DeliverHostAnswer(answer); });
}

std::vector<std::vector<std::string>> ScriptedHost::CallsOf(std::string_view method) const {
  std::vector<std::vector<std::string>> out;
  for (const auto& c : calls_) {
    if (c.method == method) out.push_back(c.args);
  }
  return out;
}

std::size_t ScriptedHost::Remaining(std::string_view method) const {
  return script_ ? script_->Remaining(method) : 0;
}

}  // namespace gb
