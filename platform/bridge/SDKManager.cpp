/*
 * Turns the host's text answers into calls on AppExecute, and sends a few requests the other way.
 * Callback logs the raw text, Parse makes three integers of it, and Dispatch checks those against
 * the known kinds and results before acting, so a malformed or out-of-range answer ends in the
 * log. Requests go through the host link Jo; when it yields no host, nothing is sent.
 */
#include "platform/bridge/SDKManager.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/LogDebug.h"
#include "platform/bridge/AppExecute.h"
#include "platform/bridge/BridgeTypes.h"

namespace gb {

namespace {

constexpr std::string_view kFormatError = "SDK回调格式有问题";

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the final field is pushed as well. Empty fields
  // are kept: "2##0" gives "2", "" and "0", and empty text gives one empty field.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string_view TrimSpaces(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A whole field of decimal digits with an optional minus sign, surrounding blanks allowed.
std::optional<int> ParseDecimal(std::string_view field) {
  field = TrimSpaces(field);
  int value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character it can't use, so the end check refuses "12x". ec
  // covers a value too big for int, and a field of blanks fails as empty.
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

void FormatError(std::string_view content, std::string_view why = {}) {
  std::string line(kFormatError);
  line.append(content);
  if (!why.empty()) line.append(" (").append(why).append(")");
  LogDebug::LogError(line);
}

}  // namespace

SDKManager& SDKManager::Inst() {
  static auto* inst = new SDKManager();  // answers may arrive while statics are torn down
  return *inst;
}

void SDKManager::Callback(std::string_view content) {
  LogDebug::Log("SDK返回:" + std::string(content));
  if (auto fields = Parse(content)) Dispatch(*fields, content);
}

std::optional<SDKManager::Fields> SDKManager::Parse(std::string_view content) {
  auto parts = Split(content, '#');
  if (parts.size() != 3) {
    FormatError(content);
    return std::nullopt;
  }
  auto type = ParseDecimal(parts[0]);
  auto a = ParseDecimal(parts[1]);
  auto b = ParseDecimal(parts[2]);
  if (!type || !a || !b) {
    FormatError(content, "不是数字");
    return std::nullopt;
  }
  return Fields{*type, *a, *b};
}

// What a and b mean depends on the type: an advert answer reads a as the kind and b as the result,
// a payment reads its result from a, and ranking and log-in read neither.
void SDKManager::Dispatch(const Fields& fields, std::string_view content) {
  auto type = CallbackTypeFromNumber(fields.type);
  if (!type) {
    LogDebug::Log("SDK回调类型未知,忽略:" + std::string(content));
    return;
  }
  switch (*type) {
    case CallbackType::Ads: {
      auto adsType = AdsTypeFromNumber(fields.a);
      auto code = CodeFromNumber(fields.b);
      if (!adsType || !code) return FormatError(content, "广告类型或结果超出范围");
      AppExecute::ExecuteAds(*adsType, *code);
      return;
    }
    case CallbackType::Rank:
      AppExecute::ExecuteRank();
      return;
    case CallbackType::Pay: {
      auto code = CodeFromNumber(fields.a);
      if (!code) return FormatError(content, "支付结果超出范围");
      AppExecute::ExecutePay(*code);
      return;
    }
    case CallbackType::Login:
      AppExecute::ExecuteLogin();
      return;
  }
}

void SDKManager::Login() {
  if (auto host = Jo.Get("Login:出现问题")) host->Call("login", {});
}

void SDKManager::ShowRank(GameType gameType) {
  if (auto host = Jo.Get("ShowRank:出现问题")) {
    host->Call("showRank", {std::string(GameTypeName(gameType))});
  }
}

void SDKManager::Buy() {
  if (auto host = Jo.Get("Buy:出现问题")) host->Call("buy", {});
}

bool SDKManager::UploadScore(int score) {
  auto host = Jo.Get("UploadScore:出现问题");
  // False tells the caller that nothing was sent; true says only that the call was made, since a
  // host returns no result.
  if (!host) return false;
  host->Call("postScore", {std::to_string(score)});
  return true;
}

void SDKManager::BuryPoint(std::string_view point) {
  LogDebug::Log("BuryPoint:" + std::string(point));
}

}  // namespace gb
