#pragma once
// The answers a scripted host gives, read from a text file of lines
//
//   METHOD -> ANSWER
//
// METHOD is a host method ("showRewardAds", "purchase", "buy", "login", ...). Each call of METHOD
// takes the next line for it, in file order; once they are used up the call gets no answer. ANSWER
// is one of
//
//   CallReward | CallFail | CallInsertFall | LoginSuccess
//   PurchaseCallBack [STATE] [PRODUCT]   STATE a number, "0" (paid) when left out; PRODUCT the
//                                        product id the host names, e.g. "Coin_2000"
//   Callback CONTENT                     the coded answer, e.g. "2#0#0" (no blanks inside)
//   none                                 this call gets no answer
//
// Words are separated by blanks; blank lines and lines starting with "#" are skipped. Example:
//
//   showRewardAds -> CallReward
//   showRewardAds -> CallFail
//   purchase -> PurchaseCallBack Coin_2000
//   buy -> Callback 2#0#0
//
// One bad line makes the whole script bad: a half-understood script would answer the wrong calls.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/HostAnswer.h"

namespace gb {

class HostScript {
 public:
  // nullopt when any line is bad; `errors` gets one line per bad line ("line 3: ...").
  static std::optional<HostScript> Parse(std::string_view text, std::vector<std::string>* errors);

  // The next scripted answer for `method`: nullopt when none is left, an empty optional inside
  // when the line says "none".
  std::optional<std::optional<HostAnswer>> Next(std::string_view method);
  std::size_t Remaining(std::string_view method) const;

 private:
  std::map<std::string, std::deque<std::optional<HostAnswer>>, std::less<>> answers_;
};

// The host methods a script may name.
bool IsHostMethod(std::string_view method);

}  // namespace gb
