#pragma once
// The host application's own object on the page, when the box runs in a browser or in a host app's
// web view: window.GameBoxHost, whose methods the box calls by name with text arguments. The host
// answers through the page's window.GameBox (docs/WEB_HOST.md); each answer reaches the program as
// JSON text, an array of strings ["PurchaseCallBack", "0", "Coin_2000"], and is read here. Outside
// a browser there is no such object.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::web {

struct HostMessage {
  std::string method;
  std::vector<std::string> args;
  bool operator==(const HostMessage&) const = default;
};

// Whether the page has a host object (never outside a browser).
bool PageHasHostObject();

// Calls the host object's method. A host without that method, or one that throws, is logged.
void CallHostObject(const HostMessage& call);

// Who takes the answers; until one is set (or after nullptr) they are logged and dropped.
using HostAnswerReceiver = std::function<void(HostMessage)>;
void SetHostAnswerReceiver(HostAnswerReceiver receiver);

// One answer as the page sends it. Anything but a non-empty array of strings is logged and
// dropped; what the answer means is for the receiver to judge.
void ReceiveHostAnswer(std::string_view json);

}  // namespace engine::web
