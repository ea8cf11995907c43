/*
 * Carries calls from the program to the page's host object and brings the answers back. Going out,
 * the arguments become one JSON text, which the embedded JavaScript parses and applies to the
 * named method; the returned code decides what is logged. Coming in, the page's text passes
 * through ReceiveHostAnswer, which checks it, splits the method from its arguments and hands both
 * to the single stored receiver. Without Emscripten a call ends as a log line, while the answer
 * path stays the same.
 */
#include "engine/web/HostObject.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#endif

namespace engine::web {
namespace {

HostAnswerReceiver& Receiver() {
  static auto* receiver = new HostAnswerReceiver();  // answers may come while the program ends
  return *receiver;
}

void Reject(std::string_view why, std::string_view json) {
  constexpr std::size_t kShown = 200;  // a host sending megabytes does not fill the log
  LogError("host answer dropped (" + std::string(why) +
           "): " + std::string(json.substr(0, kShown)));
}

}  // namespace

#ifdef __EMSCRIPTEN__

// clang-format off
EM_JS(int, gb_page_has_host_object, (), {
  return typeof window !== "undefined" && window.GameBoxHost !== null &&
         typeof window.GameBoxHost === "object" ? 1 : 0;
});

// Returns 0 when the call reached the host, 1 when it has no such method, 2 when it threw.
EM_JS(int, gb_call_host_object, (const char* method, const char* argsJson), {
  const host = window.GameBoxHost;
  const name = UTF8ToString(method);
  if (!host || typeof host[name] !== "function") return 1;
  try {
    // apply spreads the parsed array into separate arguments and keeps the host as `this`. The
    // host's return value is dropped.
    host[name].apply(host, JSON.parse(UTF8ToString(argsJson)));
    return 0;
  } catch (e) {
    console.warn("GameBoxHost." + name + " threw", e);
    return 2;
  }
});
// clang-format on

bool PageHasHostObject() {
  return gb_page_has_host_object() != 0;
}

void CallHostObject(const HostMessage& call) {
  // Bytes that are not valid UTF-8 are replaced; dump's default handler would throw on them.
  const std::string args =
      nlohmann::json(call.args).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const int result = gb_call_host_object(call.method.c_str(), args.c_str());
  if (result == 1) LogError("the page's host has no method " + call.method);
  if (result == 2) LogError("the page's host failed in " + call.method);
}

#else

bool PageHasHostObject() {
  return false;
}

void CallHostObject(const HostMessage& call) {
  LogError("no page host to call " + call.method + " on");
}

#endif

void SetHostAnswerReceiver(HostAnswerReceiver receiver) {
  Receiver() = std::move(receiver);
}

void ReceiveHostAnswer(std::string_view json) {
  // The false turns exceptions off: broken or empty text gives a discarded value, caught just
  // below.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array() || parsed.empty())
    return Reject("not an array of texts", json);
  HostMessage answer;
  for (const auto& item : parsed) {
    if (!item.is_string()) return Reject("not an array of texts", json);
    answer.args.push_back(item.get<std::string>());
  }
  // ["PurchaseCallBack", "0", "Coin_2000"] gives method PurchaseCallBack and args "0",
  // "Coin_2000". front() needs the emptiness check above.
  answer.method = std::move(answer.args.front());
  answer.args.erase(answer.args.begin());
  // Calling an empty std::function would throw.
  if (!Receiver()) return Reject("nobody listens", json);
  Receiver()(std::move(answer));
}

}  // namespace engine::web

#ifdef __EMSCRIPTEN__
// The page's window.GameBox hands every answer here (Module.ccall).
extern "C" EMSCRIPTEN_KEEPALIVE void gamebox_host_answer(const char* json) {
  // A null pointer becomes empty text, which is then rejected as unparsable.
  engine::web::ReceiveHostAnswer(json ? std::string_view(json) : std::string_view());
}
#endif
