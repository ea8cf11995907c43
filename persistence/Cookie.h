#pragma once
// The gateway to the persistent key store (keys in CookieDefs). The coin purse kept in it is
// changed only through persistence/Purse.h. Holds no state of its own: everything lives in
// engine::MainPreferences().
#include <functional>
#include <string>
#include <string_view>

namespace gb {

class Cookie {
 public:
  // Writes the missing defaults and merges the legacy purses into "GameCoin"; present keys are
  // never overwritten.
  static void InitData();
  // Runs `writes` as one change on disk (one commit; after a crash all of it or none).
  static void WriteTogether(const std::function<void()>& writes);

  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // A key holding decimal text, as an int: 0 when absent; 0 with an error line when the text is not
  // a number; clamped (with an error line) to the 32-bit range.
  static int GetStringAsInt(std::string_view key);
};

}  // namespace gb
