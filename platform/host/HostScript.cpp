/*
 * Reads a text script into one queue of answers per host method and hands them out in file order.
 * Parse takes the text line by line, Words cuts a line at its blanks, and ParseAnswer turns the
 * part after the arrow into an answer that IsValidHostAnswer accepts. Next then removes the front
 * of the method's queue. Nested optionals run through all of this: the outer one says whether
 * there is an entry, the inner one whether that entry has an answer.
 */
#include "platform/host/HostScript.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gb {

namespace {

constexpr std::string_view kMethods[] = {
    "showRewardAds", "showInterAds", "showSplashAds", "showBannerAds", "showRank", "postScore",
    "gameStart",     "gameEnd",      "BuyPoint",      "login",         "purchase", "buy"};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Trailing blanks leave start at the end of the text, with no word to add.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

bool IsNumber(std::string_view word) {
  if (!word.empty() && word.front() == '-') word.remove_prefix(1);
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// "PurchaseCallBack [STATE] [PRODUCT]" in either order, as the handler's (state, product).
std::optional<std::vector<std::string>> PurchaseArgs(const std::vector<std::string>& words,
                                                     std::string& why) {
  std::optional<std::string> state;
  std::optional<std::string> product;
  for (const auto& w : words) {
    // The word's form picks the slot, so the order doesn't matter: "Coin_2000 1" and "1 Coin_2000"
    // both become {"1", "Coin_2000"}, and "Coin_2000" alone becomes {"0", "Coin_2000"}. A slot
    // already filled means a second word of the same form, which is refused.
    auto& slot = IsNumber(w) ? state : product;
    if (slot) {
      why = "PurchaseCallBack takes one state and one product at most";
      return std::nullopt;
    }
    slot = w;
  }
  std::vector<std::string> args{state.value_or("0")};
  if (product) args.push_back(*product);
  return args;
}

// The answer of one "ANSWER" part; nullopt inside for "none".
std::optional<std::optional<HostAnswer>> ParseAnswer(std::string_view text, std::string& why) {
  auto words = Words(text);
  if (words.empty()) {
    why = "no answer after \"->\"";
    return std::nullopt;
  }
  std::string name = words.front();
  words.erase(words.begin());
  if (name == "none" && words.empty()) {
    // in_place makes the outer optional hold an empty inner one; a plain std::nullopt would mean a
    // bad line.
    return std::optional<std::optional<HostAnswer>>(std::in_place, std::nullopt);
  }
  HostAnswer answer{name, words};
  if (name == "PurchaseCallBack") {
    auto args = PurchaseArgs(words, why);
    if (!args) return std::nullopt;
    answer.args = *args;
  }
  if (!IsValidHostAnswer(answer, &why)) return std::nullopt;
  return std::optional<std::optional<HostAnswer>>(std::in_place, std::move(answer));
}

}  // namespace

bool IsHostMethod(std::string_view method) {
  return std::find(std::begin(kMethods), std::end(kMethods), method) != std::end(kMethods);
}

std::optional<HostScript> HostScript::Parse(std::string_view text,
                                            std::vector<std::string>* errors) {
  HostScript script;
  bool good = true;
  int number = 0;
  std::size_t start = 0;
  // With <=, text ending in a line break yields one last empty line, which is skipped as blank.
  // After the last line start is size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;

    auto words = Words(line);
    if (words.empty() || words.front().front() == '#') continue;
    std::string why;
    std::size_t arrow = line.find("->");
    std::vector<std::string> method =
        arrow == std::string_view::npos ? words : Words(line.substr(0, arrow));
    std::optional<std::optional<HostAnswer>> answer;
    if (arrow == std::string_view::npos) {
      why = "no \"->\"";
    } else if (method.size() != 1 || !IsHostMethod(method.front())) {
      why = "not a host method: \"" + std::string(line.substr(0, arrow)) + "\"";
    } else {
      answer = ParseAnswer(line.substr(arrow + 2), why);
    }
    if (!answer) {
      good = false;
      if (errors) errors->push_back("line " + std::to_string(number) + ": " + why);
      // Reading goes on after a bad line so that errors names the later ones too, though the
      // script is already lost.
      continue;
    }
    script.answers_[method.front()].push_back(*answer);
  }
  if (!good) return std::nullopt;
  return script;
}

std::optional<std::optional<HostAnswer>> HostScript::Next(std::string_view method) {
  auto it = answers_.find(method);
  // A used-up queue stays in the map, so a missing queue and an empty one both mean that no answer
  // is left.
  if (it == answers_.end() || it->second.empty()) return std::nullopt;
  std::optional<std::optional<HostAnswer>> answer(std::in_place, std::move(it->second.front()));
  it->second.pop_front();
  return answer;
}

std::size_t HostScript::Remaining(std::string_view method) const {
  auto it = answers_.find(method);
  return it == answers_.end() ? 0 : it->second.size();
}

}  // namespace gb
