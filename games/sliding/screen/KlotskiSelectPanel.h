#pragma once
// The board-size panel: one button per size 3 x 3 to 8 x 8 with that size's best time, the
// current size marked, and a back button. Its clicks go to the rules, which close it.
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace gb {
class KlotskiManager;
}

namespace gb::klotski {

class KlotskiSelectPanel : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "KlotskiSelectPanel";

  // A new panel in `layer`, wired to `manager`; null when its template is missing.
  static KlotskiSelectPanel* Open(KlotskiManager& manager, engine::Node& layer, int currentSize);

  std::string_view TypeName() const override { return "KlotskiSelectPanel"; }

  void OnSelectClick(int Size);
  void OnBackClick();
  // The marking picture on the button of `size`, and every button's best time.
  void Show(int size);

  std::vector<engine::Node*> BtnImage;  // sizes 3..8 in order
  engine::Node* BtnSprite = nullptr;

 private:
  KlotskiManager* manager_ = nullptr;
};

}  // namespace gb::klotski
