#pragma once
// Receiver of the host's coded answers — "type#a#b", three decimal integers — and a few direct
// calls: the ad-removal purchase, score upload, log-in and ranking.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"
#include "platform/bridge/HostActivity.h"

namespace gb {

class SDKManager {
 public:
  static SDKManager& Inst();

  // Logs every answer first; a malformed one is logged as an error and changes nothing.
  void Callback(std::string_view content);

  void Login();
  void ShowRank(GameType gameType);
  void Buy();
  // True when the score went out to a host.
  bool UploadScore(int score);
  // Analytics kept to the log; the host is not told.
  void BuryPoint(std::string_view point);

  // Forgets the cached host.
  void Reset() { Jo.Forget(); }

 private:
  SDKManager() = default;

  struct Fields {
    int type;
    int a;
    int b;
  };
  static std::optional<Fields> Parse(std::string_view content);
  static void Dispatch(const Fields& fields, std::string_view content);

  HostLink Jo;
};

}  // namespace gb
