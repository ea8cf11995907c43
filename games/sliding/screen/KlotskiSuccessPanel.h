#pragma once
// The success panel: the board size, this solve's time, the best time of the size and the
// new-record mark, with ranking, home and restart. It starts the looping "firework"; the view
// stops it whenever the panel goes (not the panel's own destruction, which may come at exit,
// after the audio has closed).
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "games/sliding/rules/KlotskiView.h"

namespace gb {
class KlotskiManager;
}

namespace gb::klotski {

class KlotskiSuccessPanel : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "KlotskiSuccessPanel";

  static KlotskiSuccessPanel* Open(KlotskiManager& manager, engine::Node& layer,
                                   const KlotskiSuccess& result);

  std::string_view TypeName() const override { return "KlotskiSuccessPanel"; }

  void OnRankClick();
  void OnHomeClick();
  void OnRestartClick();

  engine::Node* NewImage = nullptr;

 private:
  void Show(const KlotskiSuccess& result);
  KlotskiManager* manager_ = nullptr;
};

}  // namespace gb::klotski
