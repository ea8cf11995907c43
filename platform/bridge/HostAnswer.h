#pragma once
// A host's answer addressed by name, as hosts that are not linked in (scripts, a real host's
// message pump) send it: the handler's name and its text arguments.
//
//   CallReward | CallFail | CallInsertFall | LoginSuccess    no arguments
//   PurchaseCallBack STATE [PRODUCT]                         STATE "0" grants the purchase
//   Callback CONTENT                                         the coded answer "type#a#b"
#include <string>
#include <string_view>
#include <vector>

namespace gb {

struct HostAnswer {
  std::string method;
  std::vector<std::string> args;

  bool operator==(const HostAnswer&) const = default;
};

// Whether `method` names a handler and `args` fit it; `why` says what is wrong otherwise.
bool IsValidHostAnswer(const HostAnswer& answer, std::string* why = nullptr);

// Calls the named handler; an answer that is not valid is logged and dropped.
void DeliverHostAnswer(const HostAnswer& answer);

}  // namespace gb
