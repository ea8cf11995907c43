/*
 * Checks an answer's name and argument count against a table, then routes it to AdManager or
 * SDKManager. Delivery indexes the arguments directly and relies on that check having passed.
 */
#include "platform/bridge/HostAnswer.h"

#include <cstddef>

#include "core/LogDebug.h"
#include "platform/bridge/AdManager.h"
#include "platform/bridge/SDKManager.h"

namespace gb {

namespace {

struct Shape {
  std::string_view method;
  std::size_t minArgs;
  std::size_t maxArgs;
};

// Each row gives a name with its least and greatest argument count. A new handler needs a row here
// and a branch in DeliverHostAnswer; with the row alone, its answers would pass the check and then
// do nothing.
constexpr Shape kShapes[] = {{"CallReward", 0, 0},       {"CallFail", 0, 0},
                             {"CallInsertFall", 0, 0},   {"LoginSuccess", 0, 0},
                             {"PurchaseCallBack", 1, 2}, {"Callback", 1, 1}};

const Shape* ShapeOf(std::string_view method) {
  for (const auto& shape : kShapes) {
    if (shape.method == method) return &shape;
  }
  return nullptr;
}

}  // namespace

bool IsValidHostAnswer(const HostAnswer& answer, std::string* why) {
  const Shape* shape = ShapeOf(answer.method);
  if (shape == nullptr) {
    if (why) *why = "no handler named " + answer.method;
    return false;
  }
  if (answer.args.size() < shape->minArgs || answer.args.size() > shape->maxArgs) {
    if (why) {
      *why = answer.method + " takes " + std::to_string(shape->minArgs) + " to " +
             std::to_string(shape->maxArgs) + " arguments, not " +
             std::to_string(answer.args.size());
    }
    return false;
  }
  return true;
}

void DeliverHostAnswer(const HostAnswer& answer) {
  std::string why;
  if (!IsValidHostAnswer(answer, &why)) {
    LogDebug::LogError("宿主回调无效: " + why);
    return;
  }
  auto& ads = AdManager::Inst();
  const std::string& m = answer.method;
  if (m == "CallReward") {
    ads.CallReward();
  } else if (m == "CallFail") {
    ads.CallFail();
  } else if (m == "CallInsertFall") {
    ads.CallInsertFall();
  } else if (m == "LoginSuccess") {
    ads.LoginSuccess();
  } else if (m == "PurchaseCallBack") {
    // An omitted product goes on as an empty text, which PurchaseCallBack accepts for whichever
    // purchase is pending.
    ads.PurchaseCallBack(answer.args[0], answer.args.size() > 1 ? answer.args[1] : "");
  } else if (m == "Callback") {
    SDKManager::Inst().Callback(answer.args[0]);
  }
}

}  // namespace gb
