#pragma once
// The keys of each screen as a player reads them: the manual page's KEYS section is written from
// this table, and a test holds the README's key table to it.
#include <string>
#include <vector>

namespace app {

struct KeyGuideRow {
  std::string screen;  // "home", "block puzzle", ... or "everywhere"
  std::string keys;    // "Enter or Space"
  std::string does;    // "drop the held shape where its shadow shows"
};

const std::vector<KeyGuideRow>& KeyGuide();

}  // namespace app
