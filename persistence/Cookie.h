#pragma once
// The gateway to the persistent key store (keys in CookieDefs) and the shared coin purse. Holds no
// state of its own: everything lives in engine::MainPreferences().
#include <cstdint>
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

  static int GetGameCoin();
  // Sums saturate at the ends of the 32-bit range instead of wrapping. Nothing stored is lost to
  // a misread: a purse beyond that range changes from its own value, and text that is not a
  // number is kept under "GameCoin.unreadable" (with an error line) before the new value is
  // written.
  static void AddCoin(int Num, bool isUpdate);
  static void ReduceCoin(int Num);

 private:
  struct StoredNumber {
    std::int64_t value = 0;
    bool wide = false;  // beyond the 32-bit range
  };
  static StoredNumber ReadForUpdate(std::string_view key);
  static void UpdateGameCoin(std::int64_t change);
  static void MergeLegacyCoin(std::string_view legacyKey);
};

}  // namespace gb
