#pragma once
// The desktop host's store sheet: the product, its price, and buy or cancel. Escape cancels.
#include <functional>

#include "platform/host/DesktopHostUi.h"
#include "shell/ShellPanel.h"

namespace gb {

class PurchaseConfirmPanel : public ShellPanel {
 public:
  PurchaseConfirmPanel(ProductOffer product, std::function<void()> onYes,
                       std::function<void()> onNo);
  std::string_view TypeName() const override { return "PurchaseConfirmPanel"; }
  static PurchaseConfirmPanel* Show(engine::Node& layer, const ProductOffer& product,
                                    std::function<void()> onYes, std::function<void()> onNo);
  void Answer(bool yes);
  void ClosePanel() override { Answer(false); }

 protected:
  void OnOpen() override;

 private:
  ProductOffer product_;
  std::function<void()> onYes_;
  std::function<void()> onNo_;
  bool answered_ = false;
};

}  // namespace gb
